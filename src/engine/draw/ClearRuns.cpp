/*
 * Keeps one bit per run of pixels in each row, set where the run and the pixel after it are 0.
 * `Update` derives the bits from the bitmap and `IsClear` combines them for an area. Both clip the
 * area to the size given at construction, so the bitmap passed must have that size, and `Update`
 * must follow each change to it.
 */
#include "engine/draw/ClearRuns.h"

#include <algorithm>
#include <cstring>

namespace Tarnvale {
namespace {

constexpr int RunsPerWord = 64;

int RunsIn(int width) {
    return (width + ClearRuns::RunLength - 1) / ClearRuns::RunLength;
}

// Zero only if all four bytes of every pixel are, alpha included. `memcpy` reads each pixel
// without requiring `pixels` to be aligned.
bool AreClear(const std::uint8_t* pixels, int count) {
    std::uint32_t ored = 0;
    for (int i = 0; i < count; ++i) {
        std::uint32_t pixel;
        std::memcpy(&pixel, pixels + i * sizeof pixel, sizeof pixel);
        ored |= pixel;
    }
    return ored == 0;
}

}  // namespace

ClearRuns::ClearRuns(PixelSize size, bool isClear)
    : size(size),
      wordsPerRow((RunsIn(size.width) + RunsPerWord - 1) / RunsPerWord),
      words(static_cast<std::size_t>(wordsPerRow) * static_cast<std::size_t>(size.height)) {
    // The words start at zero, which already means that no run is known clear.
    if (!isClear) return;
    for (std::size_t word = 0; word < words.size(); ++word) {
        const int runs =
            RunsIn(size.width) - static_cast<int>(word % static_cast<std::size_t>(wordsPerRow)) * RunsPerWord;
        // Bits past the row's last run stay 0. A width of 520 has 65 runs, so its second word gets
        // the mask 1. Full words are set apart because shifting by 64 is undefined.
        words[word] = runs >= RunsPerWord ? ~std::uint64_t{0} : (std::uint64_t{1} << runs) - 1;
    }
}

void ClearRuns::Update(const Bitmap& bitmap, const Raster::PixelRect& area) {
    const int left = std::max(area.x, 0), right = std::min(area.Right(), size.width);
    const int top = std::max(area.y, 0), bottom = std::min(area.Bottom(), size.height);
    if (left >= right || top >= bottom) return;
    // The run before also reads the first pixel of the area, as its last.
    const int firstRun = std::max(left - 1, 0) / RunLength, lastRun = (right - 1) / RunLength;
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* row = bitmap.bytes.data() + static_cast<std::size_t>(y) * size.width * 4;
        std::uint64_t* runs = words.data() + static_cast<std::size_t>(y) * wordsPerRow;
        for (int run = firstRun; run <= lastRun; ++run) {
            // `to` is inclusive, so a run reads up to nine pixels, and the row's last one stops at
            // its edge: with a width of 20, run 2 reads pixels 16 to 19.
            const int from = run * RunLength, to = std::min(from + RunLength, size.width - 1);
            const std::uint64_t bit = std::uint64_t{1} << (run % RunsPerWord);
            std::uint64_t& word = runs[run / RunsPerWord];
            word = AreClear(row + from * 4, to - from + 1) ? word | bit : word & ~bit;
        }
    }
}

bool ClearRuns::IsClear(const Raster::PixelRect& area) const {
    const int left = std::max(area.x, 0), right = std::min(area.Right(), size.width);
    const int top = std::max(area.y, 0), bottom = std::min(area.Bottom(), size.height);
    // Nothing of the area lies in the bitmap's columns, so nothing there can be unclear. An area
    // without rows gets the same answer by skipping the loop.
    if (left >= right) return true;
    for (int y = top; y < bottom; ++y) {
        for (int run = left / RunLength; run <= (right - 1) / RunLength; ++run) {
            // A run also answers for the next one's first pixel: for x from 0 to 8, a nonzero
            // pixel 8 alone gives false.
            if (!(Row(y)[run / RunsPerWord] >> (run % RunsPerWord) & 1)) return false;
        }
    }
    return true;
}

}  // namespace Tarnvale
