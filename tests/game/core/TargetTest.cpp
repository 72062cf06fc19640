/*
 * Checks when a target counts as completed. Targets are made by the constructor from a type, a
 * name and an amount, and follow the game's values from then on, so the tests change gems or the
 * rebuild count and look at isCompleted. The fixture starts the game first because those values
 * belong to it.
 */
#include "game/core/conditions/TargetConstructor.h"
#include "game/core/journey/PlayerJourney.h"
#include "game/core/wallet/Inventory.h"
#include "game/support/GameTest.h"

namespace Tarnvale::Hollowmere {
namespace {

class TargetTest : public GameTest {
protected:
    TargetTest() { Start(); }

    static Ref<Target> HundredGems(bool passFTUE = false) {
        return TargetConstructor::Create({TargetType::Currency, "Gems", 100}, passFTUE);
    }

    static void SetGems(double gems) { Blackboard::Inventory().gems().Set(gems); }
};

TEST_F(TargetTest, CompletesAtItsTargetAndStaysCompleted) {
    const Ref<Target> target = HundredGems();
    EXPECT_EQ(target->GetObject().name, "Target Currency Gems");
    SetGems(99);
    EXPECT_FALSE(target->isCompleted.Value());
    SetGems(100);
    // A target made when the amount is already reached is completed at once. The earlier one stays
    // completed even after the gems drop to 0.
    EXPECT_TRUE(HundredGems()->isCompleted.Value());
    SetGems(0);
    EXPECT_TRUE(target->isCompleted.Value());
}

TEST_F(TargetTest, OneHeldBackByTheFirstTimePhaseWaitsForProgressAfterIt) {
    const Ref<Target> target = HundredGems(true);
    SetGems(100);
    // Reaching the rebuild count does not by itself complete the target, although the gems already
    // stand at 100. It takes another change of the gems, here to 101.
    Blackboard::PlayerJourney().rebuildCount().Set(Tuning().tutorial.milestoneHelperRebuildCount);
    EXPECT_FALSE(target->isCompleted.Value());
    SetGems(101);
    EXPECT_TRUE(target->isCompleted.Value());
}

TEST_F(TargetTest, TheStartOfTheGameCountsOnce) {
    EXPECT_TRUE(TargetConstructor::Create({TargetType::StartGame}, false)->isCompleted.Value());
    // Starting the game is worth one, so a target of 2 stays open.
    EXPECT_FALSE(TargetConstructor::Create({TargetType::StartGame, "", 2}, false)->isCompleted.Value());
}

TEST_F(TargetTest, BadConfigurationsAreErrors) {
    // Compared at the end, to show that a refused target leaves no object in the scene.
    const std::size_t objects = Scene().Children().size();
    EXPECT_FALSE(TargetConstructor::Create({}, false));
    EXPECT_TRUE(TestLog::TakeError("TargetType None is explicitly not defined."));
    EXPECT_FALSE(TargetConstructor::Create({static_cast<TargetType>(99)}, false));
    EXPECT_TRUE(TestLog::TakeError("TargetType 99 is not defined."));
    EXPECT_EQ(Scene().Children().size(), objects);

    // Unlike an unknown type, an unknown currency still gives a target, but one that is not
    // completed and has logged an error.
    EXPECT_FALSE(TargetConstructor::Create({TargetType::Currency, "Gold"}, false)->isCompleted.Value());
    EXPECT_TRUE(TestLog::TakeError("names no currency"));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
