/*
 * Works the developer's option panel in the main scene with typed amounts, buttons, toggles and a
 * drop-down, and checks what they do to the wallet, the chapters, the purchases and the offers.
 * The fixture enters the game and opens the panel before each of its tests. TypeInto and Press
 * take the bare name of an option and add the path of its field or button. Results are mostly read
 * from the game's own state, not from the panel, so a test shows that the option reached the game.
 */
#include <gmock/gmock.h>

#include "apps/brindlemark-play/Story.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "game/core/events/GameEvents.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/settings/Setting.h"
#include "game/core/wallet/Inventory.h"
#include "game/devtools/options/DebugPanelOptions.h"
#include "game/economy/catalogue/IAPItemsEditor.h"
#include "game/features/specialoffers/SpecialOfferManager.h"
#include "game/features/specialoffers/SpecialOfferState.h"
#include "game/features/tribute/TributeFlagManager.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/root/Blackboard.h"
#include "game/root/Configurations.h"
#include "game/services/crosspromo/CrossPromoteManager.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere {
namespace {

// The game as --developer starts it, in the main scene with its panel open.
struct DeveloperOptionsTest : PlayTest {
    DeveloperOptionsTest() : PlayTest([] { Launch({.developer = true}); }) {
        Do("enter");
        player.Tap("developerButton");
        player.Wait(0.5);
    }

    static Inventory& Wallet() { return Blackboard::Inventory(); }
    static int Chapter() { return Blackboard::Player().level->Level().Value(); }

    void TypeInto(std::string_view option, std::string text) {
        // Emptied first, so that the new text replaces what an earlier call left instead of
        // joining it.
        Find(std::string(option) + "/field").Get<TextField>().SetText("");
        player.Tap(std::string(option) + "/field");
        player.Type(std::move(text));
    }

    void Press(std::string_view option) {
        player.Tap(std::string(option) + "/button");
        player.Wait(0.2);
    }
};

TEST(DeveloperButtonTest, IsThereOnlyForADeveloper) {
    // Declared before player, so the directory is removed only after the game that uses it is
    // gone.
    TempDirectory data;
    Play::Player player({.host = {data.Path()}});
    ASSERT_TRUE(Play::RunLine(player, "enter").value()["ok"].AsBool());
    EXPECT_FALSE(Play::IsActive("developerButton"));
    player.Quit();
}

TEST_F(DeveloperOptionsTest, GivesAndSpendsTheCoinsTypedAndNothingThatWouldSpoilTheSave) {
    const double start = Wallet().coins().Value();
    // The amount is the first field times ten to the power of the second: 1.5 and 6 make
    // 1,500,000.
    TypeInto("CoinSignificant", "1.5");
    TypeInto("CoinPower", "6");
    Press("AddCoin");
    EXPECT_EQ(Wallet().coins().Value(), start + 1.5e6);
    EXPECT_EQ(TextAt("topUI/coinsText"), "1.5 M");

    // The power is still 6, so this stands for minus two million. Adding it would take coins away
    // and spending it would give some, so both are pressed.
    TypeInto("CoinSignificant", "-2");
    Press("AddCoin");
    Press("SpendCoin");
    TypeInto("CoinSignificant", "1");
    // Ten to the power of 400 is beyond the largest double, about 1.8e308, and becomes infinity,
    // from which no later spending could bring the balance back.
    TypeInto("CoinPower", "400");
    Press("AddCoin");
    EXPECT_EQ(Wallet().coins().Value(), start + 1.5e6) << "negative and endless amounts do nothing";

    TypeInto("CoinPower", "lots");
    // Tapping another field ends the entry, and that is when the text is judged and the last good
    // number put back.
    player.Tap("CoinSignificant/field");
    EXPECT_EQ(DebugPanelOptions::Current().CoinPower(), 400) << "text that is no number is not taken";
    EXPECT_EQ(TextAt("CoinPower/field/text"), "400");

    TypeInto("CoinPower", "3");
    // The first field still holds 1, so this spends 1 * 10^3 = 1000.
    Press("SpendCoin");
    EXPECT_EQ(Wallet().coins().Value(), start + 1.5e6 - 1000);
}

TEST_F(DeveloperOptionsTest, EveryControlIsLargeEnoughForAFinger) {
    for (const Canvas::Item& item : Canvas::Items()) {
        const Control* control = item.object->GetRoles().control;
        if (!control || dynamic_cast<const ScrollView*>(control)) continue;
        // The main scene is on the canvas too, so items outside the panel are passed over.
        if (item.object->Path().find("DebugOptionsMenu") == std::string::npos) continue;
        const Rect place = item.object->CanvasRect();
        EXPECT_GE(std::min(place.width, place.height), 88) << item.object->Path();
    }
}

TEST_F(DeveloperOptionsTest, ResettingTheBalancesAnnouncesNoTransaction) {
    int transactions = 0;
    // The counter is captured by reference, and counts gifts and spendings alike.
    Wallet().OnGive().Subscribe(World::Current().Scene().UntilDestroyed(), [&] { ++transactions; });
    Wallet().OnSpend().Subscribe(World::Current().Scene().UntilDestroyed(), [&] { ++transactions; });
    Press("Add100Gems");
    EXPECT_EQ(TextAt("gems/valueText"), "100");
    Press("ResetGems");
    Press("ResetCoin");
    EXPECT_EQ(Wallet().gems().Value(), 0);
    EXPECT_EQ(Wallet().coins().Value(), 0);
    // The one transaction is the gift of 100 gems; the two resets change the balances without
    // telling the subscribers.
    EXPECT_EQ(transactions, 1);
}

TEST_F(DeveloperOptionsTest, TheMultiplierDropDownSetsTheBuyAmountAndSaysSo) {
    std::vector<std::string> changed;
    DebugPanelOptions::Current().PropertyChanged().Subscribe(
        World::Current().Scene().UntilDestroyed(),
        [&](const PropertyChangedEvent& event) { changed.push_back(event.propertyName); });
    player.Tap("Multiplier/dropdown");
    player.Tap("Multiplier/dropdown/option1");
    EXPECT_EQ(Blackboard::Player().multiplier.Value(), BuyMultiplier::Ten);
    EXPECT_EQ(changed, std::vector<std::string>{"Multiplier"});

    // Steps on from Ten to Hundred without using the panel.
    Blackboard::Player().ChangeOrderMultiplier();
    player.Wait(1);
    EXPECT_EQ(TextAt("Multiplier/dropdown/caption"), "Hundred") << "it follows a change made elsewhere";
}

TEST_F(DeveloperOptionsTest, AFlagOpensItsFeatureAtOnce) {
    EXPECT_TRUE(IsActive("multiplierView")) << "a tutorial has shown it";
    player.Tap("UnlockMultiplier/toggle");
    player.Wait(1);
    EXPECT_FALSE(IsActive("multiplierView"));
    // The second tap puts the flag back, which has to bring the view back in the running game as
    // well.
    player.Tap("UnlockMultiplier/toggle");
    player.Wait(1);
    EXPECT_TRUE(IsActive("multiplierView"));
    player.Tap("PowerSaving/toggle");
    EXPECT_TRUE(Blackboard::Setting().powerSaving().Value());
}

TEST_F(DeveloperOptionsTest, SwitchesToTheTermsAndBack) {
    Press("DebugLanguage");
    EXPECT_EQ(Localization::Current().Language().Value(), "Debug");
    // In this language a text shows its own term instead of a translation.
    EXPECT_EQ(TextAt("DebugOptionsMenu/titleText"), "Developer/Title");
    Press("EnglishLanguage");
    EXPECT_EQ(TextAt("DebugOptionsMenu/titleText"), "Options");
}

TEST_F(DeveloperOptionsTest, LevellingWaitsForTheChaptersStory) {
    Press("NextStory");
    player.Wait(1);
    ASSERT_TRUE(Play::StoryIsPlaying());
    // Both are called while the story plays and must leave the chapter at 0.
    Blackboard::Player().level->LevelUp();
    Blackboard::Player().level->LevelDown();
    EXPECT_EQ(Chapter(), 0);
    // At most 100 turns of half a second, so a story that hangs fails the test instead of blocking
    // it. There may be no button to tap at a given moment.
    for (int turn = 0; turn < 100 && Play::StoryIsPlaying(); ++turn) {
        player.Wait(0.5);
        if (Object* button = Play::StoryButton()) player.Tap(*button);
    }
    EXPECT_EQ(Chapter(), 1) << "the story's end gives one chapter";
}

TEST_F(DeveloperOptionsTest, BuysTheFirstTimeWarpAndBoosterWithGems) {
    int purchases = 0;
    GameEvents::Get().PurchaseSuccess.Subscribe(World::Current().Scene().UntilDestroyed(), [&] { ++purchases; });
    const IAPItemsEditor& catalogue = IAPItemsEditor::Instance();
    // Exactly the price of both items together, so a balance of 0 afterwards shows that each was
    // charged once and in full.
    Wallet().gems().Set(catalogue.timeWarpItems.front().price + catalogue.boosterItems.front().price);
    Press("TimeWarp");
    Do("back");
    player.Wait(1);
    Press("PermamentMultiplier");
    Do("back");
    player.Wait(1);
    EXPECT_EQ(Wallet().gems().Value(), 0);
    EXPECT_EQ(purchases, 2);
    Press("TimeWarp");
    EXPECT_EQ(purchases, 2) << "not without the gems";

    // Gems are plentiful now, so the emptied lists are the one thing that can prevent a purchase.
    Wallet().gems().Set(1000);
    Configurations::Record<IAPItemsEditor>().timeWarpItems.clear();
    Configurations::Record<IAPItemsEditor>().boosterItems.clear();
    Press("TimeWarp");
    Press("PermamentMultiplier");
    EXPECT_EQ(purchases, 2) << "nor from an empty list";
    EXPECT_EQ(Wallet().gems().Value(), 1000);
}

TEST_F(DeveloperOptionsTest, ClaimsATributeOnlyWhenOneWaits) {
    TributeFlagManager& tribute = TributeFlagManager::Instance();
    const DateTime lastClaimed = tribute.LastClaimedTime();
    // Lets the clock move on, so that a claim recorded by mistake would carry a different time.
    player.Wait(2);
    Press("ClaimTribute");
    EXPECT_EQ(tribute.AvailableTributes(), 0);
    EXPECT_EQ(tribute.LastClaimedTime(), lastClaimed);

    tribute.AddTribute();
    // Read again after adding, so the last comparison measures the claim alone.
    const DateTime added = tribute.LastClaimedTime();
    player.Wait(1);
    Press("ClaimTribute");
    EXPECT_EQ(tribute.AvailableTributes(), 0);
    EXPECT_GT(tribute.LastClaimedTime(), added);
}

TEST_F(DeveloperOptionsTest, ShowsEachSpecialOfferOnce) {
    const auto isShown = [](const char* id) { return SpecialOfferManager::Instance().Find(id)->state->shown.Value(); };
    EXPECT_FALSE(isShown("special_offer_002"));
    Press("ShowSpecialOffer2");
    EXPECT_TRUE(isShown("special_offer_002"));
    // The second offer is shown first and the first must stay hidden, which proves that each
    // button acts on its own offer.
    EXPECT_FALSE(isShown("special_offer_001"));
    Press("ShowSpecialOffer1");
    EXPECT_TRUE(isShown("special_offer_001"));
}

TEST_F(DeveloperOptionsTest, AnInterstitialThatIsNotThereShowsNothing) {
    Press("ShowInterstitial");
    EXPECT_TRUE(CrossPromoteManager::Instance().readyStitial);
    // The panel is still the one menu open, so the press has put nothing on top of it.
    EXPECT_EQ(Play::OpenMenus(), std::vector<std::string>{"DebugOptionsMenu"});
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
