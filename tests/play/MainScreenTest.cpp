/*
 * Plays the main screen through taps, drags, waits and the back key, and checks the top bar, the
 * bottom tabs, map panning, blockers, the curtain, the rewards popup and the side buttons. Each
 * test starts with the game entered and half a second gone by. Tests of callbacks hand Note() to
 * the code under test and compare the collected names afterwards, so a callback that is missing,
 * repeated or out of order shows up as a different list. The waits are part of the checks: they
 * place each look before, during or after an animation.
 */
#include "engine/ui/Canvas.h"
#include "game/core/rewards/GameRewardExtension.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/displays/DistrictItemUpgradeTextView.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/hud/MainMenuHUD.h"
#include "game/root/Blackboard.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/curtain/Curtain.h"
#include "game/ui/curtain/CurtainAnimations.h"
#include "game/ui/curtain/CurtainBlocker.h"
#include "game/ui/effects/HUDParticle.h"
#include "game/ui/map/MapScrollingManager.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/rewards/GameRewardsMenu.h"
#include "game/variables/SharedAssets.h"
#include "scenes/economy/UpgradeTexts.h"
#include "scenes/kit/Tabs.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

using Names = std::vector<std::string>;

struct MainScreenTest : PlayTest {
    MainScreenTest() {
        Do("enter");
        player.Wait(0.5);
    }

    static float MapPosition() { return Find("scrollMap").Get<ScrollView>().NormalizedPosition(); }
    // Lays the canvas out before reading, so the rectangle reflects changes made since the last
    // frame.
    static Rect RectOf(std::string_view path) {
        Canvas::LayOut(Find(path));
        return Find(path).CanvasRect();
    }

    // Counts a blocker only while its object is active: the curtain blocker test adds an inactive
    // one and still expects false here.
    static bool IsBlocked() { return Find("BlockerHUD").FindBelow<BaseBlocker>(); }
    static const Lifetime& Forever() { return World::Current().Scene().UntilDestroyed(); }

    // The callback holds its own copy of the name but points at this fixture, so it must not run
    // after the test has ended.
    std::function<void()> Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    Names events;
};

TEST_F(MainScreenTest, ControlsAppearAsThePlayerGetsThereAndStay) {
    EXPECT_EQ(TextAt("topUI/coinsText"), "5");
    EXPECT_EQ(TextAt("topUI/incomeText"), "0/s");
    EXPECT_FALSE(IsActive("gemsObject"));
    EXPECT_TRUE(IsActive("upgradesTab/lockIcon"));
    // Tapping by name throws for a control that does not take the tap, which is how a locked tab
    // is told from an open one.
    EXPECT_ANY_THROW(player.Tap("upgradesTab"));

    Blackboard::DistrictManager().districts[0]->LevelUp(10);
    Blackboard::Inventory().gems().Set(1234.9);
    // The coins rise and drop back to zero before the restart, so the tab found open afterwards
    // cannot depend on the balance still being there.
    Blackboard::Inventory().coins().Set(2500);
    Blackboard::Inventory().coins().Set(0);
    Do("restart");
    Do("enter");
    player.Wait(0.5);
    // The fraction is cut off, not rounded: 1234.9 shows as 1234.
    EXPECT_EQ(TextAt("gemsView"), "1234");
    EXPECT_FALSE(IsActive("upgradesTab/lockIcon"));

    Names amounts;
    // The label is read before each tap, so six readings cover the five choices and the return to
    // the first.
    for (int taps = 0; taps < 6; ++taps) {
        amounts.push_back(TextAt("sidesUI/multiplierText"));
        player.Tap("multiplierView");
    }
    EXPECT_EQ(amounts, (Names{"x1", "x10", "x100", "Max", "Next", "x1"}));
}

TEST_F(MainScreenTest, ALockedTabSaysForAMomentWhatOpensIt) {
    // Taps the point on the screen, because a tap by name on a locked tab throws.
    player.Tap(RectOf("upgradesTab").Center());
    player.Wait(1);
    EXPECT_TRUE(IsActive("upgradesTab/excuse"));
    EXPECT_FALSE(IsActive("UpgradeMenu"));

    // A second locked tab takes over at once: its excuse shows and the first one goes without
    // waiting for its time to run out.
    player.Tap(RectOf("storeTab").Center());
    EXPECT_FALSE(IsActive("upgradesTab/excuse"));
    EXPECT_TRUE(IsActive("storeTab/excuse"));
    player.Wait(4);
    EXPECT_FALSE(IsActive("storeTab/excuse"));
}

TEST_F(MainScreenTest, TheSelectorFollowsTheFocusedBottomTab) {
    SharedAssets::Flag("unlockMenuUpgrade").Set(true);
    const auto expectFocusOn = [this](const std::string& tab, const char* label) {
        player.Wait(0.6);
        EXPECT_NEAR(Find("bottomUI/selector").CanvasRect().x, RectOf(tab).x, 0.5);
        EXPECT_EQ(TextAt("bottomUI/labelText"), label);
    };
    player.Tap("upgradesTab");
    expectFocusOn("upgradesTab", "Upgrades");
    // A tap on the tab that already has the focus closes it and leads back to the kingdom.
    player.Tap("upgradesTab");
    expectFocusOn("kingdomTab", "Kingdom");
    player.Tap("upgradesTab");
    // Clearing the HUD from code has to move the selector back just as a tap does.
    MainMenuHUD::Instance().ClearHUD();
    expectFocusOn("kingdomTab", "Kingdom");
}

TEST_F(MainScreenTest, PageTabsAnnounceEachSwitchOnce) {
    Object& page = Find("Popup").AddSleepingChild("page");
    auto& tabs = Kit::TabRow(page, {{"one", Term("Yes"), "Icons/coin"}, {"two", Term("No"), "Icons/gem"}});
    page.Wake();
    tabs.InitItems();
    // The repeated call must not hook the tabs up twice, or one tap would be announced as {1, 1}.
    tabs.InitItems();
    std::vector<int> switches;
    tabs.OnSwitch().Subscribe(Forever(), [&](int index) { switches.push_back(index); });

    // The first tab is already selected, so its tap announces nothing; the second announces index
    // 1, and its repeat is silent again.
    for (const char* tab : {"page/one", "page/two", "page/two"}) player.Tap(tab);
    player.Wait(0.6);
    EXPECT_EQ(switches, std::vector{1});
    EXPECT_NEAR(Find("page/selector").CanvasRect().x, RectOf("page/two").x, 0.5);
}

TEST_F(MainScreenTest, TheCounterPulsesAtANewLeadingDigitFromAMillion) {
    // From 1,000,000 to 1,900,000 the leading digit stays 1, so there is no pulse; 2,000,000
    // changes it to 2. The step to 999,999 stays below the threshold.
    const std::pair<double, bool> steps[] = {{999'999, false}, {1e6, true}, {1.9e6, false}, {2e6, true}};
    for (const auto& [coins, pulses] : steps) {
        Blackboard::Inventory().coins().Set(coins);
        player.Wait(0.1);
        EXPECT_EQ(Find("topUI/coinsText").scale.x > 1, pulses) << coins;
        // Lets a pulse die down, so that the next step does not measure what is left of it.
        player.Wait(0.3);
    }
}

TEST_F(MainScreenTest, APanBlocksThePlayerUntilItEnds) {
    MapScrollingManager::Instance().CenterToCastleStream(true).Subscribe(Forever(), Note("value"), Note("end"));
    player.RunFrame();
    EXPECT_EQ(MapPosition(), 0);
    EXPECT_TRUE(IsBlocked());
    // This drag falls in the middle of the pan and must not disturb it: the map still ends at 1.
    // The reverse drag after the end does move it.
    player.Drag({540, 500}, {540, 1500});
    player.Wait(2.1);
    EXPECT_EQ(MapPosition(), 1);
    EXPECT_EQ(events, (Names{"value", "end"}));

    player.Drag({540, 1500}, {540, 500});
    EXPECT_LT(MapPosition(), 1);
}

TEST_F(MainScreenTest, OneHideEndsEveryBlocker) {
    Do("open CreditsMenu");
    EXPECT_ANY_THROW(Do("open CreditsMenu"));
    EXPECT_ANY_THROW(Do("open Cellar"));
    // The standard blocker calls back at once, while the fade calls back only after its animation,
    // so the first check sees one event and the later one sees two.
    BlockerHUD::Instance().Show(BlockerType::Standard, Note("standard"));
    BlockerHUD::ShowAsObservable(BlockerType::Fade).Subscribe(Forever(), Note("fade"));
    EXPECT_EQ(events, Names{"standard"});
    player.Wait(0.6);
    EXPECT_EQ(events, (Names{"standard", "fade"}));
    EXPECT_ANY_THROW(player.Tap("CreditsMenu/closeButton"));

    // Under a blocker the back key raises ConfirmationMenu instead of closing CreditsMenu. The
    // next press removes it, and the one after Hide() closes CreditsMenu.
    player.Back();
    EXPECT_EQ(Do("screen")["menus"], Json(Json::Array{"CreditsMenu", "ConfirmationMenu"}));
    player.Back();
    BlockerHUD::Instance().Hide();
    EXPECT_FALSE(IsBlocked());
    player.Back();
    EXPECT_EQ(Play::OpenMenus(), Names{});
}

TEST_F(MainScreenTest, ABlockerThatIsHiddenAtOnceLeavesTheInputOn) {
    // Showing and hiding finish within the same call, with no frame in between, so the event is
    // expected without a wait. The back key then proves that input was not left switched off.
    BlockerHUD::ShowAsObservable(BlockerType::Invisible)
        .Then(BlockerHUD::HideAsObservable)
        .Subscribe(Forever(), Note("hidden"));
    EXPECT_EQ(events, Names{"hidden"});
    Do("open CreditsMenu");
    player.Back();
    EXPECT_EQ(Play::OpenMenus(), Names{});
}

TEST_F(MainScreenTest, AFadeThatStartsOverCallsBackOnce) {
    BlockerHUD::Instance().Show(BlockerType::Fade, Note("replaced"));
    player.Wait(0.2);
    // Starts over 0.2 seconds into the first fade, before its callback is due; that callback is
    // dropped, not run late.
    BlockerHUD::Instance().Show(BlockerType::Fade, Note("faded"));
    player.Wait(1);
    EXPECT_EQ(events, Names{"faded"});
}

TEST_F(MainScreenTest, ACurtainBlockerStaysUntilItHasOpenedOutOfSight) {
    Object& object = Find("BlockerHUD").AddChild("curtainBlocker");
    // The object stays inactive while it is put together, so the blocker has its skeletonView
    // before it is shown.
    object.SetActive(false);
    auto& blocker = object.Add<CurtainBlocker>();
    blocker.skeletonView = object.Add<Skeleton>("Curtain/Curtain_SkeletonData", CurtainAnimations::IdleOpen);
    // Hiding a blocker that was never shown must leave the screen unblocked.
    blocker.Hide();
    EXPECT_FALSE(IsBlocked());

    blocker.Show(Note("shown"));
    player.Wait(1);
    EXPECT_EQ(events, Names{});
    player.Wait(5);
    blocker.Hide();
    player.Wait(1);
    // One second after Hide() the curtain is still opening and must keep blocking; by three
    // seconds it is gone.
    EXPECT_TRUE(IsBlocked());
    player.Wait(2);
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(events, Names{"shown"});
}

TEST_F(MainScreenTest, TheCurtainCallsEachCallbackOnce) {
    Curtain& curtain = Curtain::Instance();
    curtain.Show(Note("dropped"));
    // Disappear() right after Show() cancels the pending callback, so "dropped" never reaches the
    // list.
    curtain.Disappear();
    player.Wait(2);
    curtain.Show(Note("opened"));
    player.Wait(2);
    curtain.Show(Note("overtaken"));

    // The closing overtakes the unfinished Show(), whose callback is lost. The second callback
    // records whether the screen is still blocked when it runs, so "done" proves that the blocker
    // went first.
    curtain.HideFully(Note("closed"), [this] { events.push_back(IsBlocked() ? "blocked" : "done"); });
    // Once HideFully() is under way, Disappear() must not cut it short: both callbacks still run,
    // and the curtain stays active until then.
    curtain.Disappear();
    player.Back();
    EXPECT_EQ(Play::OpenMenus(), Names{});
    EXPECT_TRUE(curtain.isActive && IsBlocked());
    player.Wait(2.2);
    EXPECT_EQ(events, (Names{"opened", "closed", "done"}));
    EXPECT_FALSE(curtain.isActive);
}

TEST_F(MainScreenTest, TheRewardsPopupStartsEmptyAndGathersWhileOpen) {
    const auto amounts = [] {
        Names texts;
        for (const Object* text : Play::FindAll("GameRewardsMenu/amountText")) texts.push_back(Play::TextOf(*text));
        return texts;
    };
    GameRewardsMenu::Open({.type = GameRewardType::Coins, .amount = 1.5e6}, Note("first"));
    GameRewardsMenu::Open({.type = GameRewardType::Gems, .amount = 12}, Note("second"));
    player.Wait(0.2);
    // Rewards pop in one after another: at 0.2 seconds the first has begun to grow while the
    // second is still at scale zero, though its text is already set.
    EXPECT_GT(Find("CoinReward").scale.x, 0);
    EXPECT_EQ(Find("GemReward").scale.x, 0);
    EXPECT_EQ(amounts(), (Names{"1.5 M", "12"}));
    player.Tap("GameRewardsMenu/closeButton");
    EXPECT_EQ(Play::OpenMenus(), Names{});
    EXPECT_EQ(events, (Names{"first", "second"})) << "each reward's follow-up runs once, in order";

    // Closing every menu at once skips the follow-ups, and a later popup does not run them.
    GameRewardsMenu::Open({.type = GameRewardType::Gems, .amount = 1}, Note("dropped"));
    MenuManager::Instance().CloseAllMenus();
    player.Wait(0.2);
    GameRewardsMenu::Open({.type = GameRewardType::TimeWarp, .amount = 3}, Note("third"));
    player.Wait(0.2);
    // Only the new amount is listed, so the popup did not keep the gem reward from before.
    EXPECT_EQ(amounts(), Names{"3"});
    EXPECT_GT(Find("TimewarpReward").scale.x, 0);
    player.Back();
    EXPECT_EQ(events, (Names{"first", "second", "third"}));
}

TEST_F(MainScreenTest, RewardsGoIntoTheWallet) {
    using enum GameRewardType;
    GameRewardExtension::GetRewards(
        {{Gems, "", 7}, {Coins, "", 20}, {AdsSkipTicket, "", 2}, {TimeWarp, "warp", 2.5}, {BatWorker, "", 100}});
    const Inventory& wallet = Blackboard::Inventory();
    EXPECT_EQ(wallet.gems().Value(), 7);
    // The wallet starts with 5 coins, so a reward of 20 makes 25.
    EXPECT_EQ(wallet.coins().Value(), 25);
    EXPECT_EQ(wallet.skipAdsTicket().Value(), 2);
    // Items are counted in whole numbers: an amount of 2.5 arrives as 3.
    EXPECT_EQ(wallet.GetItemCount("warp"), 3);
}

// The longest times that the side buttons show: a voyage or a tribute under a day, an option of a week.
TEST_F(MainScreenTest, ASideButtonsSignHoldsTheLongestTimeOnScreen) {
    Object& sides = Find("sidesUI");
    int checked = 0;
    for (Text* text : sides.FindAllBelow<Text>(Object::Search::All)) {
        if (text->GetObject().name != "timerText") continue;
        // The search also finds hidden signs, so every parent up to the side panel is switched on
        // to have the sign laid out.
        for (Object* each = &text->GetObject(); each != &sides; each = each->Parent()) each->SetActive(true);
        player.Wait(1);  // until it has popped in
        for (const char* longest : {"23h 59m 59s", "6d 23h 59m"}) {
            text->SetText(longest);
            Canvas::LayOut(sides);
            const Rect sign = text->GetObject().Parent()->CanvasRect();
            EXPECT_FALSE(text->Overflows()) << text->GetObject().Path() << " cannot hold " << longest;
            EXPECT_GE(sign.x, 0) << text->GetObject().Path();
            EXPECT_LE(sign.x + sign.width, CanvasSize.x) << text->GetObject().Path();
        }
        ++checked;
    }
    // Guards against a search that finds no signs, with which the loop would pass without checking
    // anything.
    EXPECT_GE(checked, 5);
}

TEST_F(MainScreenTest, BurstsAndUpgradeMarksAreReused) {
    Object& card = Find("Popup").AddSleepingChild("card");
    auto& marks = AddUpgradeTexts(card);
    card.Wake();
    player.Wait(0.5);

    for (int round = 0; round < 2; ++round) {
        for (int count = 0; count < 12; ++count) {
            HUDParticle::Instance().SpawnCoin();
            marks.ShowUpgradeText();
        }
        EXPECT_EQ(Play::FindAll("CoinParticle").size(), 12);
        // All twelve of each kind must have finished before the next round, or there would be
        // nothing free to reuse.
        player.Wait(1.5);
        EXPECT_FALSE(IsActive("CoinParticle") || IsActive("DistrictUpgradeText"));
    }
    // 24 were spawned over the two rounds, yet 12 objects exist: the second round took those of
    // the first.
    EXPECT_EQ(Find("HUDParticle").Children().size(), 12);
    EXPECT_EQ(marks.GetObject().Children().size(), 12);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
