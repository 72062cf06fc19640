/*
 * Checks that Instance gives the oldest asset still alive, and null when there is none.
 */
#include "game/core/singletons/AssetSingleton.h"

#include "support/EngineTest.h"

namespace Tarnvale::Hollowmere {
namespace {

struct Palette : AssetSingleton<Palette> {};

using AssetSingletonTest = EngineTest;

TEST_F(AssetSingletonTest, AnswersTheFirstAssetThatIsStillLoaded) {
    EXPECT_EQ(Palette::Instance(), nullptr);
    auto first = std::make_unique<Palette>();
    const Palette second;
    EXPECT_EQ(Palette::Instance(), first.get());
    // Destroying the first must also take it off the list, so that the second moves up.
    first.reset();
    EXPECT_EQ(Palette::Instance(), &second);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
