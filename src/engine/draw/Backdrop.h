#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Raster.h"

namespace Tarnvale {

// The bottom of the draw lists, as long as it stays still, composed once and kept: an area to draw starts from a copy
// of it, and only what lies above is drawn again. On the map that is the land, under everything that moves.
class Backdrop {
public:
    // A batch belongs to it once it has been the same in this many lists in a row.
    static constexpr int SettledLists = 3;
    // It is composed where first asked for, in squares of this many pixels.
    static constexpr int TileSize = 32;

    // Compares `list` with the one before, and answers how many of its first batches the backdrop holds from now on.
    // None where the backdrop would hold a batch that moved.
    std::size_t Follow(const DrawList& list, PixelSize size);

    // The squares that `area` needs and that were not composed yet, which count as composed from now on. Each is to be
    // drawn into `Picture()` before the area is copied; they share no pixel, so they may be drawn side by side.
    std::vector<Raster::PixelRect> TakeSquaresToCompose(const Raster::PixelRect& area);
    Bitmap& Picture() { return picture; }

    // Copies the backdrop into `area` of `target`.
    void CopyInto(const Raster::Target& target, const Raster::PixelRect& area) const;

private:
    struct Batch {
        std::uint64_t texture = 0;
        std::vector<DrawList::Quad> quads;

        bool operator==(const DrawList::Batch& batch) const;
    };

    std::vector<Batch> previous;
    std::vector<int> sameLists;
    std::size_t depth = 0;
    Bitmap picture;
    int columns = 0;
    std::vector<bool> composed;
};

}  // namespace Tarnvale
