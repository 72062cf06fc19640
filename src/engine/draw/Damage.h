#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/draw/DrawList.h"

namespace Tarnvale {

// What changed on screen since the frame last drawn, as rectangles of the canvas, so that a window draws only those
// and keeps the rest of its picture.
//
// A frame in which nothing changed, or nothing moved by as much as half a pixel, is not drawn at all. What moved waits
// until it has gone that far, so slow motion is drawn only as often as it shows.
class Damage {
public:
    // The canvas is cut into cells of this many units, and a cell is drawn again whole. Small ones keep what is drawn
    // again close around the many small things that move.
    static constexpr int CellSize = 15;
    static constexpr float LeastVisibleStep = 0.5f;  // in pixels

    // Compares `list` with the list last drawn. When it answers any areas, `list` counts as drawn from then on.
    std::vector<Rect> Take(const DrawList& list);

    // Lets the next list count as new everywhere, as after the window changed its size or lost its picture.
    void Forget() { isBlank = true; }

private:
    static constexpr int Columns = static_cast<int>(DrawList::Canvas.width) / CellSize;
    static constexpr int Rows = static_cast<int>(DrawList::Canvas.height) / CellSize;
    using Cells = std::array<std::array<std::uint64_t, Columns>, Rows>;

    struct Batch {
        std::uint64_t texture = 0;
        std::vector<DrawList::Quad> quads;
    };

    bool LooksTheSame(const DrawList& list) const;
    void Keep(const DrawList& list);
    std::vector<Rect> ChangedAreas(const Cells& now) const;

    bool isBlank = true;
    float pixelsPerUnit = 0;
    std::vector<Batch> drawn;
    Cells cells{};
};

}  // namespace Tarnvale
