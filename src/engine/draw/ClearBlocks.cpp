/*
 * Answers whether part of a bitmap is clear from one bit per square block, without reading pixels.
 * The constructor sets every bit, `Update` recomputes the bits under an area from the bitmap's
 * pixels, and `IsClear` only reads bits. Its answers hold only if `Update` follows each write to
 * the bitmap, which must keep the size given at construction.
 */
#include "engine/draw/ClearBlocks.h"

#include <algorithm>

namespace Tarnvale {
namespace {

constexpr int BitsPerWord = 64;

}  // namespace

ClearBlocks::ClearBlocks(PixelSize size)
    : columns((size.width + Side - 1) / Side),
      rows((size.height + Side - 1) / Side),
      wordsPerRow((columns + BitsPerWord - 1) / BitsPerWord),
      words(static_cast<std::size_t>(wordsPerRow * rows), ~std::uint64_t{0}) {}

void ClearBlocks::Update(const Bitmap& bitmap, const Raster::PixelRect& area) {
    const auto* pixels = reinterpret_cast<const Raster::Pixel*>(bitmap.bytes.data());
    const auto [width, height] = bitmap.size;
    // Rounding the end up takes in blocks only partly covered: an area from x 5 to 11 looks at
    // columns 0 and 1.
    for (int row = std::max(0, area.y / Side); row < std::min(rows, (area.Bottom() + Side - 1) / Side); ++row) {
        for (int column = std::max(0, area.x / Side); column < std::min(columns, (area.Right() + Side - 1) / Side);
             ++column) {
            bool isClear = true;
            // The whole block is read, not just its part in `area`, since a pixel outside `area`
            // may still keep it from being clear.
            for (int y = row * Side; y < std::min(height, (row + 1) * Side) && isClear; ++y) {
                const Raster::Pixel* from = pixels + static_cast<std::ptrdiff_t>(y) * width;
                isClear = std::all_of(from + column * Side, from + std::min(width, (column + 1) * Side),
                                      [](Raster::Pixel pixel) { return pixel == 0; });
            }
            std::uint64_t& word = words[static_cast<std::size_t>(row * wordsPerRow + column / BitsPerWord)];
            const std::uint64_t bit = std::uint64_t{1} << (column % BitsPerWord);
            word = isClear ? word | bit : word & ~bit;
        }
    }
}

// Judged by whole blocks, so a nonzero pixel beside `area` in the same block also gives false.
// Blocks beyond the bitmap are skipped.
bool ClearBlocks::IsClear(const Raster::PixelRect& area) const {
    if (area.width <= 0 || area.height <= 0) return true;
    const int left = std::max(0, area.x / Side), right = std::min(columns - 1, (area.Right() - 1) / Side);
    const int top = std::max(0, area.y / Side), bottom = std::min(rows - 1, (area.Bottom() - 1) / Side);
    for (int row = top; row <= bottom; ++row) {
        const std::uint64_t* line = words.data() + static_cast<std::ptrdiff_t>(row) * wordsPerRow;
        for (int column = left; column <= right; ++column) {
            if (!(line[column / BitsPerWord] >> (column % BitsPerWord) & 1)) return false;
        }
    }
    return true;
}

}  // namespace Tarnvale
