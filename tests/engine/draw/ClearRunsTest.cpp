#include "engine/draw/ClearRuns.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Tarnvale {
namespace {

constexpr int Width = 530, Height = 5;

bool IsClearPixel(const Bitmap& bitmap, int x, int y) {
    std::uint32_t pixel;
    std::memcpy(&pixel, bitmap.bytes.data() + (y * bitmap.size.width + x) * 4, sizeof pixel);
    return pixel == 0;
}

// Clear but for a few pixels, among them the first of a run, which the run before reads as its last, and that of the
// first run of a row's second word.
Bitmap Sparse() {
    Bitmap bitmap{{Width, Height}, std::vector<std::uint8_t>(Width * Height * 4)};
    for (const auto& [x, y] : {std::pair{3, 0}, {16, 1}, {512, 2}, {529, 3}}) bitmap.bytes[(y * Width + x) * 4 + 3] = 9;
    return bitmap;
}

void ExpectRunsOf(const ClearRuns& runs, const Bitmap& bitmap) {
    for (int y = 0; y < Height; ++y) {
        for (int run = 0; run * ClearRuns::RunLength < Width; ++run) {
            bool isClear = true;
            for (int x = run * 8; x <= std::min(run * 8 + 8, Width - 1); ++x) isClear &= IsClearPixel(bitmap, x, y);
            EXPECT_EQ(runs.Row(y)[run / 64] >> (run % 64) & 1, isClear ? 1u : 0u) << "run " << run << " of row " << y;
        }
    }
}

TEST(ClearRuns, KnowsARunClearOnlyWhenItAndTheNextRunsFirstPixelAre) {
    const Bitmap bitmap = Sparse();
    ClearRuns runs(bitmap.size);
    EXPECT_FALSE(runs.IsClear({0, 0, 1, 1})) << "before it has looked";
    EXPECT_TRUE(ClearRuns(bitmap.size, true).IsClear({0, 0, Width, Height})) << "where it is known to begin clear";
    runs.Update(bitmap, {0, 0, Width, Height});
    EXPECT_EQ(runs.WordsPerRow(), 2);
    ExpectRunsOf(runs, bitmap);

    EXPECT_TRUE(runs.IsClear({8, 0, 56, 1}));
    EXPECT_FALSE(runs.IsClear({0, 0, 8, 1}));
    EXPECT_FALSE(runs.IsClear({8, 0, 8, 2})) << "reads the next run's first pixel, which is not clear";
    EXPECT_TRUE(runs.IsClear({0, 4, Width, 1}));
    EXPECT_TRUE(runs.IsClear({40, 40, 10, 10})) << "past the bitmap";
}

TEST(ClearRuns, LooksAgainOnlyWhereTold) {
    Bitmap bitmap = Sparse();
    ClearRuns runs(bitmap.size);
    runs.Update(bitmap, {0, 0, Width, Height});
    // A piece painted over pixels that were clear, and over some that were not.
    for (int y = 1; y < 4; ++y) {
        for (int x = 16; x < 40; ++x) bitmap.bytes[(y * Width + x) * 4 + 1] = static_cast<std::uint8_t>(x % 3 == 1);
    }
    runs.Update(bitmap, {16, 1, 24, 3});
    ExpectRunsOf(runs, bitmap);

    // Not told of this one.
    bitmap.bytes[(4 * Width + 50) * 4] = 1;
    EXPECT_TRUE(runs.IsClear({48, 4, 8, 1}));
}

}  // namespace
}  // namespace Tarnvale
