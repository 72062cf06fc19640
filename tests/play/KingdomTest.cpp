/*
 * Plays the kingdom's map by tapping it as a player would: running and claiming districts, hiring
 * mayors, reaching milestones, moving through chapters and unlocking castles. The fixture begins
 * with one district bought and nearly no coins, and tests set coins, levels or timers directly
 * where playing up to them would take too long. Time passes only as the test waits or runs frames,
 * so exact delays and payouts can be expected. Many checks read the same state both from the
 * game's model and from what is shown.
 */
#include "engine/ui/ScrollView.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/economy/districts/views/CastleMenu.h"
#include "game/economy/districts/views/DistrictHUD.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/progression/castles/Castle.h"
#include "game/progression/castles/CastleView.h"
#include "game/progression/castles/NewCastleInfoMenu.h"
#include "game/progression/castles/NewCastleRewardMenu.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/chapters/views/ChapterTargetMenu.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"
#include "game/ui/Layers.h"
#include "scenes/economy/milestones/MilestoneScreens.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The first district is bought, and mayors can be hired.
struct KingdomTest : PlayTest {
    KingdomTest() {
        Do("enter");
        player.Tap("district_001/buyButton");
        SharedAssets::Flag("unlockMayorBuy").Set(true);
    }

    static District& DistrictAt(int index) { return *Blackboard::DistrictManager().districts.at(index); }
    static District& Field() { return DistrictAt(0); }
    static DistrictView& FieldView() { return *DistrictHUD::Instance().table->items.front(); }
    static Reactive<double>& Coins() { return Blackboard::Inventory().coins(); }
    // The bubble opens and closes by scaling, so half size separates the two even while an
    // animation is not quite over.
    static bool IsHireBubbleOpen() { return FieldView().mayorItem->mayorBuy->scale.x > 0.5f; }

    // The shop's tutorials, which chapters start, are met elsewhere.
    static void ReachChapter(int level) {
        // Marks these tutorials as done before the levels rise, or the chapters would start them
        // in the middle of an unrelated test.
        for (const char* shop : {"Tutorial Shop", "Tutorial Trader", "Tutorial Timewarp"}) {
            Blackboard::TutorialManager().state->completedTutorials.emplace_back(shop);
        }
        while (Blackboard::Player().level->Level().Value() < level) Blackboard::Player().level->LevelUp();
        // Rising a chapter can leave this menu open, where it would cover the map that the next
        // step taps.
        ChapterTargetMenu::Close();
    }

    void TapAndWait(std::string_view path) {
        player.Tap(path);
        player.Wait(0.7);
    }

    void HireMayor() {
        // Far more than the price, so a test that uses this does not depend on what a mayor costs.
        Coins().Set(1e6);
        TapAndWait("district_001/mayorButton");
        TapAndWait("district_001/mayorBuyButton");
    }
};

TEST_F(KingdomTest, AFinishedCycleWaitsGreyAndPaysOnce) {
    const DistrictBuildingView& building = *FieldView().building;
    const auto tapTheBuilding = [&] { player.Tap(building.GetObject().CanvasRect().Center()); };
    tapTheBuilding();
    EXPECT_EQ(Coins().Value(), 0);

    // Five seconds beyond the end, to show that without a mayor the finished cycle waits for its
    // claim instead of beginning another.
    player.Wait(Field().InitTime() + 5);
    EXPECT_TRUE(building.skeletonView->greyscale);
    EXPECT_TRUE(IsActive("district_001/claimTooltip"));

    tapTheBuilding();
    tapTheBuilding();
    // The second tap found nothing left to claim, so the coins equal a single profit.
    EXPECT_EQ(Coins().Value(), Field().profit.Value());
    EXPECT_EQ(TextAt("district_001/valueText"), "+" + TextAt("district_001/profitText"));
    EXPECT_FALSE(building.skeletonView->greyscale);
    EXPECT_FALSE(IsActive("district_001/claimButton"));
    EXPECT_FALSE(IsActive("district_001/claimTooltip"));
}

TEST_F(KingdomTest, ABuildingThatIsShownAsBuiltAgainStillWaitsForItsClaim) {
    player.Wait(Field().InitTime() + 1);
    for (const bool isBuilt : {false, true}) {
        // Toggling the purchase hides and shows the building while its finished cycle is still
        // unclaimed. The claim has to come back with it.
        Field().isPurchased.Set(isBuilt);
        EXPECT_EQ(IsActive("district_001/claimButton"), isBuilt);
        EXPECT_EQ(FieldView().building->collectButton->IsInteractable(), isBuilt);
    }
}

TEST_F(KingdomTest, AMayorKeepsSpeakingUpUnasked) {
    HireMayor();
    int remarks = 0;
    // Listens to each state of the mayor's state machine, so a remark counts whichever one it is.
    // Nothing is tapped during the wait.
    for (const auto& state : FieldView().mayor->stateMachine->states) {
        state->onStateEnter.Subscribe(FieldView().UntilDestroyed(), [&] { ++remarks; });
    }
    player.Wait(50);
    EXPECT_GE(remarks, 3);
}

TEST_F(KingdomTest, TheHireBubbleClosesOnceByTheCardByAnyTapOrByItself) {
    const std::function<void()> waysToClose[] = {[&] { player.Tap("district_001/mayorButton"); },
                                                 [&] {
                                                     player.Tap(Vec2{540, 400});
                                                 },
                                                 [&] { player.Wait(5); }};
    for (const auto& close : waysToClose) {
        TapAndWait("district_001/mayorButton");
        EXPECT_TRUE(IsHireBubbleOpen());
        close();
        player.Wait(0.7);
        EXPECT_FALSE(IsHireBubbleOpen());
        // Watches on after the close: a second, late close by the timer must not act as a toggle
        // and open the bubble again.
        player.Wait(5);
        EXPECT_FALSE(IsHireBubbleOpen());
    }

    FieldView().mayorItem->autoHide = false;
    player.Tap("district_001/mayorButton");
    player.Wait(10);
    EXPECT_TRUE(IsHireBubbleOpen());

    // A tutorial may point into the bubble: a tap elsewhere leaves it open meanwhile.
    Blackboard::TutorialManager().state->activeTutorial.Set("Tutorial Mayor");
    // The same spot closed the bubble in the loop above, so only the active tutorial makes the
    // difference here.
    player.Tap(Vec2{540, 400});
    player.Wait(0.7);
    EXPECT_TRUE(IsHireBubbleOpen());
}

TEST_F(KingdomTest, OnlyAPurchaseIsCelebratedAndARebuildUndoesIt) {
    int celebrations = 0;
    Scope listening;
    FieldView().OnMayorPurchased.Subscribe(listening.Begin(), [&] { ++celebrations; });
    TapAndWait("district_001/mayorButton");
    // The player cannot afford the mayor, and the button is enabled by force. The tap must still
    // buy nothing and celebrate nothing.
    FieldView().mayorItem->mayorBuyButton->interactable.Set(true);
    TapAndWait("district_001/mayorBuyButton");
    EXPECT_EQ(celebrations, 0);

    HireMayor();
    EXPECT_EQ(celebrations, 1);
    EXPECT_TRUE(IsActive("district_001/Purchased/line"));
    EXPECT_EQ(FieldView().building->skeletonView->CurrentAnimation(), "animation");
    // Time for cycles to finish: with a mayor hired, the profit is collected without a claim
    // button appearing.
    player.Wait(5);
    EXPECT_FALSE(IsActive("district_001/claimButton"));

    Blackboard::Rebuild().ExecuteRebuild(true, false);
    player.Wait(1);
    EXPECT_EQ(FieldView().building->skeletonView->CurrentAnimation(), "unconstructed");
    EXPECT_FALSE(IsActive("district_001/mayorCharacterButton"));
    player.Tap("district_001/buyButton");
    HireMayor();
    // The subscription made before the rebuild still hears the second hiring, which also proves
    // that the mayor was really lost.
    EXPECT_EQ(celebrations, 2);
}

TEST_F(KingdomTest, ACycleOfAQuarterSecondIsShownAsASteadyIncome) {
    HireMayor();
    // The limit itself counts as steady. The last value checks that the timer and the plain profit
    // come back after the steady display.
    for (const auto& [cycle, isSteady] : {std::pair{0.26, false}, {0.25, true}, {2.0, false}}) {
        Field().timer->collectTime.Set(cycle);
        EXPECT_EQ(IsActive("district_001/barbershop"), isSteady) << cycle;
        EXPECT_NE(IsActive("district_001/timerText"), isSteady) << cycle;
        EXPECT_EQ(TextAt("district_001/profitText").ends_with("/s"), isSteady) << cycle;
    }
}

// Frames of 0.07 s, as the window runs longer ones while the player is idle, end the cycles up to a frame late.
TEST_F(KingdomTest, AMayorsPayoutOfEachSecondFloatsUpInFramesOfAnyLength) {
    HireMayor();
    Field().timer->collectTime.Set(1);
    Field().progressTimer().Set(0);
    int payouts = 0, floats = 0;
    Field().OnProfitClaimed().Subscribe(FieldView().UntilDestroyed(), [&] { ++payouts; });
    Text& amount = *FieldView().item->textEffect->valueText;
    // 143 frames of 0.07 s make 10.01 s, enough for ten cycles. If the excess of each cycle were
    // dropped, a cycle would take 15 frames, or 1.05 s, and only nine would fit.
    for (int frame = 0; frame < 143; ++frame) {
        // Emptied before each frame, so any text found afterwards was put there by that frame.
        amount.SetText("");
        Engine::Current().RunFrame(0.07);
        floats += !amount.GetText().empty();
    }
    EXPECT_EQ(payouts, 10);
    EXPECT_EQ(floats, payouts);
}

TEST_F(KingdomTest, AMilestoneIsHintedAtAndThenAnnouncedUntilReleased) {
    // A bought district starts at level 1, so six more make 7, three short of the milestone at 10.
    Field().LevelUp(6);
    EXPECT_EQ(TextAt("district_001/contentText"), "Just 3 more to a milestone!");

    Animator& first = *FieldView().GetObject().FindBelow<Animator>();
    // Holds the announcement in its appearing state, which would otherwise close by itself during
    // the six seconds below.
    first.SetBool("haltHide", true);
    Field().LevelUp(3);
    player.Wait(6);
    EXPECT_EQ(first.CurrentState(), "DistrictMilestone_Appear");
    EXPECT_EQ(TextAt("district_001/localizedDesc"), "Turnip Field: speed x2");
    EXPECT_EQ(TextAt("toast/countText"), "X2");

    first.SetBool("haltHide", false);
    player.Wait(0.1);
    EXPECT_EQ(first.CurrentState(), "DistrictMilestone_Close");
}

TEST_F(KingdomTest, TheToastOfAllDistrictsComesTwoSecondsLate) {
    // Together with the first district, this brings all ten to at least level 1. The shown delay
    // is then caught from both sides, at 1.9 and 2.1 seconds.
    for (int index = 1; index < 10; ++index) DistrictAt(index).LevelUp(1);
    player.Wait(1.9);
    EXPECT_EQ(TextAt("toast/districtName"), "");
    player.Wait(0.2);
    EXPECT_EQ(TextAt("toast/districtName"), "All Districts");
}

TEST_F(KingdomTest, TheMilestonePageLeadsToBothLists) {
    Field().LevelUp(29);
    DistrictAt(1).LevelUp(1);
    // Raising it by the level of its last milestone takes it to that one at least, so nothing is
    // left to reach and MAX is shown.
    DistrictAt(2).LevelUp(Blackboard::MilestoneManager().GetMilestones("district_003").back()->levelReq);
    Object& host = World::Current().Scene().AddSleepingChild("host");
    host.layer = Layers::Panels;
    const MilestoneView& page = BuildMilestonePage(host, Kit::Inside({66, 300, 66, 200}));
    host.Wake();
    EXPECT_EQ(page.allDistrictProgressText->GetText(), "3/10");
    EXPECT_EQ(page.districtPanels[0]->progressText->GetText(), "30 / 50");
    EXPECT_EQ(page.districtPanels[0]->districtLevelText->GetText(), "2");
    // The bar measures only the stretch between two milestones, here 25 and 50: (30 - 25) / (50 -
    // 25) = 0.2.
    EXPECT_FLOAT_EQ(page.districtPanels[0]->progressFill->fillAmount, 0.2f);
    EXPECT_EQ(page.districtPanels[2]->districtMultiplierText->GetText(), "MAX");

    // Another district's list is opened first, so that the check below for milestone_002_10 shows
    // that its rows are gone from the next.
    TapAndWait("district_002/openDetailButton");
    player.Back();
    TapAndWait("district_001/openDetailButton");
    EXPECT_TRUE(IsActive("milestone_001_25/tickImage"));
    EXPECT_TRUE(IsActive("milestone_001_50/progressBar"));
    EXPECT_TRUE(IsActive("milestone_001_75/nextLevel"));
    EXPECT_FALSE(IsActive("milestone_002_10"));
    TapAndWait("closeButton");

    TapAndWait("allDistrictPanelButton");
    EXPECT_TRUE(IsActive("panels/district_002/tickImage"));
    EXPECT_FALSE(IsActive("panels/district_004/tickImage"));
    EXPECT_EQ(TextAt("AllDistrictMilestoneDetailMenu/allDistrictMultiplierText"), "Gems X25");
}

TEST_F(KingdomTest, EveryChapterBringsItsChangeToTheMap) {
    const auto& land = Find("land/slice1").Get<Image>();
    const Sprite ruins = land.GetSprite();
    EXPECT_FALSE(IsActive("castleButton"));
    int level = 0;
    // One entry for each chapter from 1 to 12, and an empty one where no change is looked for.
    // Checking before and after the rise shows that the change comes with that very chapter.
    for (const std::string change : {"cliff", "castle_002", "bunting", "", "castle_003", "kite", "scenery/balloon",
                                     "castle_004", "", "glitter", "rainbow", "castle_005"}) {
        EXPECT_TRUE(change.empty() || !IsActive(change)) << change;
        ReachChapter(++level);
        EXPECT_TRUE(change.empty() || IsActive(change)) << change;
        EXPECT_EQ(land.GetSprite() == ruins, level < 4);
    }
    // A castle replaces the one before it, so the fourth is gone once the fifth stands.
    EXPECT_FALSE(IsActive("castle_004"));

    // The flag alone is cleared and the level stays. Entering again has to derive the cliff from
    // the chapter reached.
    SharedAssets::Flag("unlockCliff").Set(false);
    EXPECT_FALSE(IsActive("cliff"));
    Do("restart");
    Do("enter");
    EXPECT_TRUE(IsActive("cliff"));
}

TEST_F(KingdomTest, TheCastleMenuRunsTheSameDistricts) {
    ReachChapter(2);
    Coins().Set(1e4);
    // Lets the first cycle finish, so that there is a profit to claim from the castle menu.
    player.Wait(2);
    TapAndWait("castleButton");
    player.Tap("CastleMenu/district_001/claimButton");
    // Claimed in the menu, yet looked up on the map: both views have to follow one district.
    EXPECT_FALSE(FieldView().claim->claim->IsActive());

    player.Tap("CastleMenu/multiplierView");
    player.Tap("CastleMenu/district_001/upgradeButton");
    player.Tap("CastleMenu/district_002/buyButton");
    TapAndWait("CastleMenu/district_001/mayorButton");
    TapAndWait("CastleMenu/district_001/mayorBuyButton");

    CastleMenu::Instance()->EnableAnimation(true);
    player.Wait(0.9);
    EXPECT_LT(Find("tableScroll").Get<ScrollView>().NormalizedPosition(), 0.1f);
    TapAndWait("CastleMenu/closeButton");
    // The multiplier tapped in the menu raised the level by 10 at once, from 1 to 11, and it also
    // shows on the map.
    EXPECT_EQ(TextAt("district_001/levelText"), "11");
    EXPECT_EQ(TextAt("district_002/buyMultiplierText"), "x10");
    EXPECT_EQ(FieldView().building->skeletonView->CurrentAnimation(), "animation");
}

TEST_F(KingdomTest, AStartedCastleManagerPaysForEachNewCastleAndItsPopupsChain) {
    Scope life;
    std::vector<CastleReward> rewards;
    Castle& castle = Blackboard::Castle();
    castle.Construct(*World::Current().Root().FindBelow<AppState>(), Blackboard::Player());
    // Subscribed before Initialize, so that no reward given from then on can be missed.
    castle.OnUnlocked().Subscribe(life.Current(), [&](const CastleReward& reward) { rewards.push_back(reward); });
    castle.Initialize();
    ReachChapter(4);
    // Of the castles, only the second falls within chapters 1 to 4, so there is one reward.
    // Nothing was claimed before, and the coins are therefore exactly two minutes of income.
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(castle.selectedCastle().Value(), "castle_002");
    EXPECT_DOUBLE_EQ(Coins().Value(), Field().profitPerSecond() * 120);

    bool isOver = false;
    // Each Then starts its step when the one before has completed: the information closes, the
    // castle changes, the reward opens. The end is reported only when the reward is closed too.
    NewCastleInfoMenu::OpenMenu()
        .Then([&] { return Find("castle").Get<CastleView>().Change(rewards[0]); })
        .Then([&] { return NewCastleRewardMenu::OpenMenu(rewards[0]); })
        .Subscribe(life.Current(), [&] { isOver = true; });
    TapAndWait("NewCastleInfoMenu/nextButton");
    Do("until NewCastleRewardMenu 3");
    EXPECT_EQ(TextAt("castleName"), "The Mended Keep");
    EXPECT_EQ(TextAt("gemReward"), "5");
    EXPECT_FALSE(isOver);
    player.Back();
    EXPECT_TRUE(isOver);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
