#include <algorithm>

#include "engine/assets/Json.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/save/SavedNumber.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/armyraid/ArmyAdsActionMenu.h"
#include "game/features/armyraid/ArmyAdsController.h"
#include "game/root/Blackboard.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/NotificationMenu.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// A raid of the kingdom in its sixth chapter, where weasels come two minutes after the start.
struct RaidTest : PlayTest {
    RaidTest() : PlayTest(StartGame, {}, "middle") {
        Do("enter");
        Do("until armyAds/fightButton 130");
    }

    static ArmyAdsController& Raid() { return ArmyAdsController::Instance(); }
    static double Coins() { return Blackboard::Inventory().coins().Value(); }

    static std::vector<ArmyAdsTapEffect*> Effects() {
        return ArmyAdsActionMenu::Instance()->GetObject().FindAllBelow<ArmyAdsTapEffect>(Object::Search::All);
    }

    // Those rented from the pool and not yet given back.
    static long EffectsInUse() {
        return std::ranges::count_if(Effects(),
                                     [](const ArmyAdsTapEffect* each) { return each->GetObject().IsActive(); });
    }

    void Fight() {
        player.Tap("armyAds/fightButton");
        Do("until dialogueButton 3");
        player.Tap("SequenceSystem/skipButton");
        Do("until ArmyAdsMenu 3");
        player.Wait(1);
        player.Tap("ArmyAdsMenu/fightButton");
        Do("until ArmyAdsActionMenu 2");
    }

    // Within the countdown, the reward popup shows what the raid paid, and once it is put away the game asks for a
    // rating.
    void ExpectTheEnd(const std::string& paid, int taps) {
        Do("until GameRewardsMenu " + std::to_string(static_cast<int>(Raid().InitialDuration()) + 1));
        EXPECT_EQ(TextAt("ArmyReward/amountText"), paid);
        EXPECT_EQ(TextAt("ArmyReward/punchTimeText"), std::to_string(taps));
        EXPECT_EQ(Raid().State(), RaidState::Idle);
        player.Back();
        Do("until RateUsCustomMenu 2");
    }
};

bool IsBelow(const Object* object, const Object& root) {
    for (; object; object = object->Parent()) {
        if (object == &root) return true;
    }
    return false;
}

// The weasels stand where nothing of a district does, and the map takes them along: wherever it is scrolled, a tap on
// any part of a district's control reaches that control, never the fight, which is still there to be tapped.
TEST_F(RaidTest, TheRaidTakesNoTapMeantForADistrict) {
    const Object& raid = Find("armyAds");
    const Object& districts = Find("scrollMap/content/districts");
    EXPECT_TRUE(IsBelow(Canvas::HitTest(Find("armyAds/fightButton").CanvasRect().Center()), raid));
    int controls = 0;
    for (int step = 0; step < 40; ++step) {
        const std::vector<Canvas::Item> items = Canvas::Items();
        for (const Canvas::Item& item : items) {
            if (!item.object->GetRoles().control || !IsBelow(item.object, districts)) continue;
            const Rect rect = item.VisibleRect().Intersection(DrawList::Canvas);
            if (rect.IsEmpty()) continue;
            ++controls;
            for (const Vec2 point : {rect.TopLeft(), Vec2{rect.Right() - 1, rect.y}, Vec2{rect.x, rect.Bottom() - 1},
                                     Vec2{rect.Right() - 1, rect.Bottom() - 1}, rect.Center()}) {
                EXPECT_FALSE(IsBelow(Canvas::HitTest(items, point), raid)) << item.object->Path();
            }
        }
        Do("drag 540 1500 540 1300");
    }
    EXPECT_GT(controls, 100);
    for (int step = 0; step < 10 && !IsActive("armyAds"); ++step) Do("drag 540 600 540 1500");
    player.Tap("armyAds/fightButton");
    Do("until dialogueButton 3");
}

// A scroll that brings a side button over the weasels' camp takes them to another in sight, or away until there is
// one: they never cover a side button, and they come back.
TEST_F(RaidTest, TheRaidKeepsClearOfTheSideButtons) {
    const auto buttons = Find("sidesUI").FindAllBelow<Button>();
    int shown = 0;
    for (int step = 0; step < 60; ++step) {
        Do(step < 30 ? "drag 540 1500 540 1300" : "drag 540 1300 540 1500");
        player.Wait(0.2);
        ASSERT_EQ(Raid().State(), RaidState::Offered);
        if (!IsActive("armyAds")) continue;
        ++shown;
        const std::vector<Canvas::Item> items = Canvas::Items();
        for (const Button* button : buttons) {
            const Rect rect = button->GetObject().CanvasRect().Inset(Edges::All(2));
            if (!button->GetObject().IsActive()) continue;
            // Points that a round disc covers too.
            for (const Vec2 point : {rect.Center(), Vec2{rect.x, rect.Center().y}, Vec2{rect.Right(), rect.Center().y},
                                     Vec2{rect.Center().x, rect.y}, Vec2{rect.Center().x, rect.Bottom()}}) {
                EXPECT_FALSE(IsBelow(Canvas::HitTest(items, point), Find("armyAds")))
                    << button->GetObject().Path() << " at step " << step;
            }
        }
    }
    EXPECT_GT(shown, 20);
    player.Tap("armyAds/fightButton");
    Do("until dialogueButton 3");
}

// A tutorial's begin closes every menu: the raid is then declined, not left started with its notification hidden.
TEST_F(RaidTest, AScreenPutAwayBeforeTheFirstTapDeclinesTheRaid) {
    Fight();
    ASSERT_EQ(Raid().State(), RaidState::Waiting);
    MenuManager::Instance().CloseAllMenus();
    player.Wait(0.1);
    EXPECT_EQ(Raid().State(), RaidState::Idle);
    EXPECT_FALSE(Raid().initiated);
    EXPECT_FALSE(Raid().content->IsActive());

    Do("until armyAds/fightButton 140");
    EXPECT_EQ(Raid().State(), RaidState::Offered);
}

// Every tap's bounty is stored as it is paid, so that a crash right after keeps it.
TEST_F(RaidTest, ABountyIsStoredAsItIsPaid) {
    Fight();
    player.Tap("tapButton");
    const double paid = Coins();
    player.Wait(0.1);
    const Json stored = Json::Parse(dataDirectory.Read("Brindlemark_1.json"));
    EXPECT_GE(SavedNumber::Read(stored["InventoryState/coins"].StringOr("")).value_or(0), paid);
}

// Put away after the first tap, the screen no longer takes taps, the countdown runs out all the same, and what the
// raid paid is shown once the screen is uncovered.
TEST_F(RaidTest, TheCountdownOutlivesTheScreenAndTapsPayOnlyWhileItRuns) {
    Fight();
    player.Tap("tapButton");
    const double paid = Blackboard::Inventory().coins().Value();
    NotificationMenu::Open("A messenger is at the gate.", {});
    player.Wait(16);
    EXPECT_EQ(Raid().State(), RaidState::Over);
    EXPECT_FALSE(Raid().Tap());
    EXPECT_TRUE(ArmyAdsActionMenu::IsOpen());
    player.Back();
    player.Wait(0.5);
    EXPECT_FALSE(ArmyAdsActionMenu::IsOpen());
    EXPECT_TRUE(IsActive("GameRewardsMenu"));
    EXPECT_EQ(Raid().State(), RaidState::Idle);
    EXPECT_GE(Coins(), paid);
}

// A retreat after the first tap leaves the countdown running, and the raid ends when it runs out.
TEST_F(RaidTest, ARetreatMidRaidStillEndsIt) {
    Fight();
    player.Tap("tapButton");
    player.Tap("tapButton");
    const std::string paid = TextAt("totalCoinText");
    player.Tap("ArmyAdsActionMenu/closeButton");
    player.Wait(0.5);
    ASSERT_FALSE(ArmyAdsActionMenu::IsOpen());
    EXPECT_FALSE(IsActive("GameRewardsMenu"));
    ExpectTheEnd(paid, 2);
}

// A lesson that closes every menu takes the tapping screen with it; the raid's end waits for the lesson to finish.
TEST_F(RaidTest, ALessonThatClosesTheScreenMidRaidIsFollowedByItsEnd) {
    Fight();
    player.Tap("tapButton");
    const std::string paid = TextAt("totalCoinText");
    Do("teach \"Tutorial Loaded Chest\"");
    ASSERT_FALSE(ArmyAdsActionMenu::IsOpen());
    player.Wait(16);
    EXPECT_FALSE(IsActive("GameRewardsMenu"));
    Do("until dialogueButton 3");
    player.Tap("SequenceSystem/skipButton");
    ExpectTheEnd(paid, 1);
}

// Effects cut short by the screen's close, whether by a retreat or by the countdown's end, go back to the pool: the
// next raid finds them all there, and makes none.
TEST_F(RaidTest, ARaidClosedInTheMiddleOfItsEffectsLeavesNoneBehind) {
    Fight();
    player.Tap("tapButton");
    player.Tap("tapButton");
    const std::string paid = TextAt("totalCoinText");
    player.Tap("ArmyAdsActionMenu/closeButton");
    EXPECT_EQ(EffectsInUse(), 0);
    const std::size_t made = Effects().size();
    ExpectTheEnd(paid, 2);
    player.Back();

    Do("until armyAds/fightButton 140");
    player.Tap("armyAds/fightButton");
    Do("until ArmyAdsMenu 2");
    player.Tap("ArmyAdsMenu/fightButton");
    Do("until ArmyAdsActionMenu 2");
    player.Tap("tapButton");
    player.Wait(Raid().InitialDuration() - 0.2);
    player.Tap("tapButton");
    player.Tap("tapButton");
    Do("until GameRewardsMenu 1");
    EXPECT_EQ(EffectsInUse(), 0);
    EXPECT_EQ(Effects().size(), made);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
