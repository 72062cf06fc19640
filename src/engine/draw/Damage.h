#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/draw/DrawList.h"

namespace Tarnvale {

// What changed on screen since the frame last drawn, as rectangles of the canvas, so that a window draws only those
// and keeps the rest of its picture.
//
// Whatever has moved by less than half a pixel since it was drawn is left as it was: it waits until it has gone that
// far, so slow motion is drawn only as often as it shows, whatever else moves. A frame in which nothing changed by that
// much is not drawn at all.
class Damage {
public:
    // The canvas is cut into cells of this many units, and a cell is drawn again whole. Small ones keep what is drawn
    // again close around the many small things that move.
    static constexpr int CellSize = 15;
    static constexpr float LeastVisibleStep = 0.5f;  // in pixels

    // Compares `list` with what was last drawn. When it answers any areas, `list` counts as drawn in them from then on.
    std::vector<Rect> Take(const DrawList& list);

    // Lets the next list count as new everywhere, as after the window changed its size or lost its picture.
    void Forget() { isBlank = true; }

private:
    static constexpr int Columns = static_cast<int>(DrawList::Canvas.width) / CellSize;
    static constexpr int Rows = static_cast<int>(DrawList::Canvas.height) / CellSize;
    using Cells = std::array<std::array<bool, Columns>, Rows>;

    struct Batch {
        std::uint64_t texture = 0;
        std::vector<DrawList::Quad> quads;
    };

    // Where a quad is now, or where it was drawn.
    enum class Place { Now, AsDrawn };
    // Calls `visit(row, left, right)` for each row of the cells in which `quad` may show a pixel, with the first and
    // last of them.
    template <typename Visit>
    void ForCellsUnder(const DrawList::Quad& quad, Place place, const Visit& visit) const;
    void Mark(const DrawList::Quad& quad, Place place, Cells& changed) const;
    bool HasSameShape(const DrawList& list) const;
    bool MarkMovedQuads(const DrawList& list, Cells& changed);
    bool MarkUnmatchedQuads(const DrawList& list, Cells& changed);
    void KeepWhollyChanged(const DrawList& list, const Cells& changed);
    void MarkChangedCells(const DrawList& list, Cells& changed) const;
    void Keep(const DrawList& list);
    static std::vector<Rect> AreasOf(const Cells& changed);

    // When quads come or go, those that stayed are paired in their order, up to this many that differ, each looking
    // so far ahead for its partner.
    static constexpr int MostUnmatched = 800;
    static constexpr std::size_t LookAhead = 48;

    bool isBlank = true;
    float pixelsPerUnit = 0;
    // As drawn: a quad that has not moved visibly keeps the place where it was drawn.
    std::vector<Batch> drawn;
};

}  // namespace Tarnvale
