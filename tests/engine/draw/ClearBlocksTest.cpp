/*
 * Checks that ClearBlocks keeps, for each block of 8 by 8 pixels, whether it is clear, and learns
 * of changes through Update.
 */
#include "engine/draw/ClearBlocks.h"

#include <gtest/gtest.h>

namespace Tarnvale {
namespace {

TEST(ClearBlocks, AnswersWhetherAPartHoldsOnlyClearPixels) {
    Bitmap bitmap{{20, 12}, std::vector<std::uint8_t>(20 * 12 * 4)};
    ClearBlocks blocks(bitmap.size);
    EXPECT_TRUE(blocks.IsClear({0, 0, 20, 12}));

    bitmap.bytes[(3 * 20 + 9) * 4 + 3] = 1;  // a hint of alpha in the second block
    blocks.Update(bitmap, {9, 3, 1, 1});
    EXPECT_FALSE(blocks.IsClear({0, 0, 20, 12}));
    // The part covers pixels 7 and 8 both ways, not the painted one at 9, 3, but it touches that
    // pixel's block, and the answer goes by whole blocks.
    EXPECT_FALSE(blocks.IsClear({7, 7, 2, 2})) << "a corner of the block";
    EXPECT_TRUE(blocks.IsClear({0, 0, 8, 12})) << "the blocks beside it";
    EXPECT_TRUE(blocks.IsClear({16, 0, 4, 12})) << "the last, short block";
    EXPECT_TRUE(blocks.IsClear({8, 8, 8, 4})) << "the block below it";
    EXPECT_TRUE(blocks.IsClear({10, 0, 0, 5})) << "nothing";

    bitmap.bytes[(3 * 20 + 9) * 4 + 3] = 0;
    blocks.Update(bitmap, {0, 0, 20, 12});
    EXPECT_TRUE(blocks.IsClear({0, 0, 20, 12})) << "cleared again";
}

}  // namespace
}  // namespace Tarnvale
