#include "game/core/conditions/TargetConstructor.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/upgrades/menus/UpgradeMenu.h"
#include "game/tutorials/presentation/TutorialGuyMenu.h"
#include "game/tutorials/scripts/DistrictRows.h"
#include "game/tutorials/scripts/upgrades/TutorialRenovation.h"
#include "game/variables/SharedAssets.h"
#include "play/tutorials/LessonTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

struct UpgradeTutorialsTest : LessonTest {
    static District& Bakery() { return Blackboard::DistrictManager().GetDistrictById("district_003"); }
    static std::string Speech() {
        return Find("UpgradeMenu/stateMachine").Get<FSM::StateMachine>().CurrentState()->StateName();
    }
};

TEST_F(UpgradeTutorialsTest, TheFieldIsUpgradedByTapsAndTheBuyAmountAppears) {
    SharedAssets::Flag("unlockMultiplier").Set(false);
    DistrictAt(0).LevelUp(1);
    Blackboard::Inventory().coins().Set(100);
    Show("Tutorial Upgrade District");
    PressWhatIsPointedAt("district_001/upgradeButton");
    ASSERT_TRUE(TutorialGuyMenu::IsOpen());
    EXPECT_FALSE(IsActive("multiplierView"));
    player.Tap("TutorialGuyMenu/okayButton");
    ReadUntilCompleted("Tutorial Upgrade District");
    player.Wait(0.5);
    EXPECT_TRUE(IsActive("multiplierView"));
}

// The bakery is shown unbuilt for a moment and then as it was: a bakery that was not bought is not handed out, and a
// condition that waits for its purchase still waits.
TEST_F(UpgradeTutorialsTest, TheRenovationTutorialLeavesTheBakeryAsItFoundIt) {
    for (const bool isBought : {false, true}) {
        SCOPED_TRACE(isBought ? "bought" : "not bought");
        if (isBought) Bakery().LevelUp(1);
        const bool buyPanelShown = IsActive("district_003/buy");
        const Ref<Target> purchase = TargetConstructor::Create({TargetType::DistrictBuy, "district_003", 1}, false);
        SharedAssets::Flag("unlockUpgradeRenovation").Set(false);

        Show("Tutorial Renovation");
        ReadTheNextDialogue();
        player.Wait(2.5);
        EXPECT_FALSE(Bakery().isPurchased.Value()) << "shown as it was found";
        ReadTheNextDialogue();
        ReadTheNextDialogue();
        EXPECT_EQ(Bakery().isPurchased.Value(), isBought);
        EXPECT_EQ(IsActive("district_003/buy"), buyPanelShown);

        PressWhatIsPointedAt("upgradesTab");
        EXPECT_TRUE(SharedAssets::Flag("unlockUpgradeRenovation").Value());
        for (const char* line : {"Tutorial 1", "Tutorial 2"}) {
            player.Wait(0.5);
            EXPECT_EQ(Speech(), line);
            ExpectTheWordsToStay("UpgradeMenu/bubbleText");
            TouchAnywhere();
        }
        ReadUntilCompleted("Tutorial Renovation");
        EXPECT_EQ(Bakery().isPurchased.Value(), isBought);
        EXPECT_EQ(purchase->isCompleted.Value(), isBought) << "a building shown for a moment is no purchase";
        Do("back");
        player.Wait(1);
    }
}

// The bakery and its mayor are held up, and untappable, from one step to a later one: a tutorial that goes in between
// gives both back.
TEST_F(UpgradeTutorialsTest, TheRenovationTutorialEndedMidwayLetsGoOfTheBakery) {
    Show("Tutorial Renovation");
    ReadTheNextDialogue();
    player.Wait(2.5);
    Object& building = DistrictRows::Building(TutorialRenovation::BakeryRow);
    Object& mayor = DistrictRows::MayorFigure(TutorialRenovation::BakeryRow);
    ASSERT_TRUE(building.layer.has_value());
    EXPECT_FALSE(building.takesTaps);
    EXPECT_FALSE(mayor.takesTaps);

    World::Current().Scene().FindBelow<BaseTutorialStateMachine>()->GetObject().Destroy();
    player.Wait(0.2);
    for (Object* shown : {&building, &mayor}) {
        EXPECT_FALSE(shown->layer.has_value()) << shown->Path();
        EXPECT_TRUE(shown->takesTaps) << shown->Path();
    }
}

// It shows nothing. It ends as it begins, with a district near a milestone or none: a wait
// for a level would hold the lessons queued behind it, and the back key, for as long as the player plays elsewhere.
TEST_F(UpgradeTutorialsTest, UpgradeMoreLevelsEndsAsItBeginsAndHoldsNothingUp) {
    for (const bool isNear : {false, true}) {
        SCOPED_TRACE(isNear ? "a district near its milestone" : "none near");
        for (const Ref<District>& district : Blackboard::DistrictManager().districts) {
            while (district->nextMilestone.Value() - district->level.Value() <= 5) district->LevelUp(6);
        }
        if (isNear) DistrictAt(0).LevelUp(DistrictAt(0).nextMilestone.Value() - 4 - DistrictAt(0).level.Value());
        Show("Tutorial Upgrade More Levels");
        Show("Tutorial More Mayor");
        player.Wait(0.5);
        EXPECT_TRUE(State().IsCompleted("Tutorial Upgrade More Levels"));
        EXPECT_TRUE(IsRunning("Tutorial More Mayor")) << "the lesson queued behind it";
        ReadUntilCompleted("Tutorial More Mayor");
        std::erase(State().completedTutorials, "Tutorial Upgrade More Levels");

        Do("open SettingsMenu");
        Do("back");
        player.Wait(1);
        EXPECT_FALSE(IsActive("SettingsMenu")) << "the back key";
    }
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
