#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/draw/Raster.h"

namespace Tarnvale {

// Where a bitmap is wholly clear, in square blocks of its pixels: what is asked of it is whether a part of a picture,
// tens of pixels each way, is clear, which a few words of the blocks answer. It costs a bit for each block, a 2048th
// of the bitmap.
class ClearBlocks {
public:
    static constexpr int Side = 8;

    ClearBlocks() = default;
    // Of a bitmap that is clear all over.
    explicit ClearBlocks(PixelSize size);

    // Looks again at the blocks that hold a pixel of `area`: what `bitmap` has there is new.
    void Update(const Bitmap& bitmap, const Raster::PixelRect& area);

    // Whether all the pixels of `area` are 0.
    bool IsClear(const Raster::PixelRect& area) const;

private:
    int columns = 0, rows = 0, wordsPerRow = 0;
    std::vector<std::uint64_t> words;  // a bit for each block, set where it is clear
};

}  // namespace Tarnvale
