/*
 * Runs two texture scrollers side by side with their default settings and compares the offsets
 * they leave in their images.
 */
#include "game/ui/effects/TextureScroll.h"

#include "engine/ui/Image.h"
#include "game/ui/effects/TextureScroller.h"
#include "support/EngineTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

using TextureScrollTest = EngineTest;

TEST_F(TextureScrollTest, BothScrollersStartOverAfterEachRun) {
    auto& water = Scene().AddChild("water").Add<Image>();
    water.GetObject().Add<TextureScroll>();
    auto& pattern = Scene().AddChild("pattern").Add<Image>();
    pattern.GetObject().Add<TextureScroller>();

    RunSeconds(6.25);
    // The tolerance of 0.01 leaves room for the length of a frame.
    EXPECT_NEAR(water.textureOffset.x, 0.5, 0.01);
    EXPECT_NEAR(pattern.textureOffset.x, 0.25, 0.01);
    EXPECT_NEAR(pattern.textureOffset.y, -0.25, 0.01);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
