#include "game/core/events/GameEvents.h"
#include "game/core/root/AppState.h"
#include "game/core/root/Blackboard.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/features/shop/IAPItemsManager.h"
#include "game/features/shop/IAPItemsState.h"
#include "game/features/shop/store/IAPWrapper.h"
#include "game/progression/offline/OfflineCoinsManager.h"
#include "game/progression/offline/OfflineFormulas.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

using Tools::IAP::IAPWrapper::GetStoreItems;

struct ShopTest : PlayTest {
    ShopTest() {
        Do("enter");
        Blackboard::DistrictManager().districts[0]->LevelUp(20);
        Do("open ShopMenu");
    }

    static Inventory& Wallet() { return Blackboard::Inventory(); }
    static IAPItemsState& Bought() { return *AppState::Instance().iapItemsState; }

    void Tap(std::string_view path) {
        player.Wait(0.6);
        player.Tap(path);
    }

    // Through the confirmation and the store's sheet, which is answered with `buttonOnSheet`.
    void BuyGems(std::string_view cell, std::string_view buttonOnSheet) {
        Tap(std::string(cell) + "/buyButton");
        Tap("IAPOfferGemsMenu/buyButton");
        Tap(std::string("StoreSheet/") + std::string(buttonOnSheet));
    }
};

TEST_F(ShopTest, AGemPackIsGrantedOnceThroughTheSheetAndACancelledOneNotAtAll) {
    const double gems = Wallet().gems().Value();
    BuyGems("gems_purse", "acceptButton");
    EXPECT_EQ(Wallet().gems().Value(), gems + 500);
    EXPECT_EQ(TextAt("GameRewardsMenu/amountText"), "500");
    EXPECT_EQ(Bought().firstPurchasedItem, "gems_purse");
    Tap("GameRewardsMenu/closeButton");

    BuyGems("gems_box", "closeButton");
    EXPECT_EQ(Wallet().gems().Value(), gems + 500);
    EXPECT_EQ(TextAt("purchaseFeedback/feedbackText"), "No sale: nothing was bought.");
    EXPECT_FALSE(IsActive("IAPOfferGemsMenu"));
    EXPECT_FALSE(IsActive("GameRewardsMenu"));

    Do("crash");
    Do("enter");
    EXPECT_EQ(Blackboard::Inventory().gems().Value(), gems + 500);
    EXPECT_EQ(AppState::Instance().iapItemsState->firstPurchasedItem, "gems_purse");
}

TEST_F(ShopTest, APurchaseEndsInOneAnswerAndPaysWhenItsCallerIsGone) {
    const auto pack = GetStoreItems("gems_pouch").at(0);
    const double gems = Wallet().gems().Value();
    std::vector<std::string> answers;
    Scope caller;
    Blackboard::IAPManager().Buy(
        caller.Begin(), *pack, [&answers] { answers.push_back("first paid"); },
        [&answers] { answers.push_back("first failed"); });
    Blackboard::IAPManager().Buy(
        World::Current().Scene().UntilDestroyed(), *pack, [&answers] { answers.push_back("second paid"); },
        [&answers] { answers.push_back("second failed"); });
    EXPECT_EQ(answers, std::vector<std::string>{"second failed"});

    caller.End();
    Tap("StoreSheet/acceptButton");
    EXPECT_EQ(answers, std::vector<std::string>{"second failed"});
    EXPECT_EQ(Wallet().gems().Value(), gems + 80);
    EXPECT_FALSE(Blackboard::IAPManager().IsPurchasing());
}

TEST_F(ShopTest, GemsBuyAWarpThatPaysWhatItSaysAndBoostersThatAddUp) {
    Wallet().gems().Set(2000);
    const double coins = Wallet().coins().Value();
    const double pays = Formula::CalculateTimeWarpCoins(Blackboard::OfflineCoins(), 8).baseValue;
    Tap("timewarp_8h/buyButton");
    Tap("IAPConfirmationMenu/yesButton");
    EXPECT_EQ(Wallet().coins().Value(), coins + pays);
    EXPECT_EQ(Wallet().gems().Value(), 1900);
    Tap("GameRewardsMenu/closeButton");

    for (int bought = 0; bought < 2; ++bought) {
        Tap("booster_seal/buyButton");
        Tap("IAPConfirmationMenu/yesButton");
        Tap("GameRewardsMenu/closeButton");
    }
    EXPECT_EQ(Blackboard::Global().itemsMultiplier.Value(), 3);
    EXPECT_EQ(TextAt("currentMultiplierText"), "x3");
    EXPECT_EQ(Bought().purchasedItems, (std::vector<std::string>{"timewarp_8h", "booster_seal", "booster_seal"}));

    Tap("booster_crown/buyButton");
    Tap("IAPConfirmationMenu/noButton");
    EXPECT_EQ(Wallet().gems().Value(), 1100);
    Wallet().gems().Set(10);
    Tap("booster_crown/buyButton");
    EXPECT_FALSE(IsActive("IAPConfirmationMenu"));
    EXPECT_EQ(TextAt("purchaseFeedback/feedbackText"), "Not enough gems!");
}

TEST_F(ShopTest, AWarpThatIsHeldIsUsedInsteadOfBought) {
    Wallet().GiveItem("timewarp_1h");
    player.Wait(0.1);
    EXPECT_EQ(TextAt("timewarp_1h/ownedText"), "1");
    const double gems = Wallet().gems().Value();
    Tap("timewarp_1h/buyButton");
    EXPECT_EQ(Wallet().gems().Value(), gems);
    EXPECT_FALSE(Wallet().HasItem("timewarp_1h"));
    EXPECT_FALSE(IsActive("timewarp_1h/owned"));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere::UI
