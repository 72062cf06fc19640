#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

    using Compose = std::function<void(Bitmap& picture, const Raster::PixelRect& area, std::size_t batches)>;

    // Compares `list` with the one before, and answers how many of its first batches the backdrop holds from now on.
    // None where the backdrop would hold a batch that moved.
    std::size_t Follow(const DrawList& list, PixelSize size);

    // Copies the backdrop into `area` of `picture`; where that was not composed yet, `compose` draws it first.
    void CopyInto(Bitmap& picture, const Raster::PixelRect& area, const Compose& compose);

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
