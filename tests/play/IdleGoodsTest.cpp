/*
 * Plays the goods that work while the player is away: hiring bat workers in the shop for gems, and
 * the flash and reward picture of time warps. The tests tap through the real menus and then
 * compare texts, gems and game state. Prices are set by the test itself, so the sums do not depend
 * on the shipped configuration.
 */
#include "game/core/wallet/Inventory.h"
#include "game/economy/catalogue/IAPItemsEditor.h"
#include "game/progression/offline/OfflineCoinsManager.h"
#include "game/progression/timewarp/TimewarpFeedbackMenu.h"
#include "game/progression/timewarp/TimewarpGameRewardItemView.h"
#include "game/root/Blackboard.h"
#include "game/root/Configurations.h"
#include "game/ui/rewards/GameRewardsMenu.h"
#include "game/variables/SharedAssets.h"
#include "support/PlayTest.h"

namespace Tarnvale::Hollowmere {
namespace {

// Bat workers and time warps.
class IdleGoodsTest : public PlayTest {
protected:
    IdleGoodsTest() { Do("enter"); }

    static Reactive<double>& Gems() { return Blackboard::Inventory().gems(); }

    void Tap(std::string_view path) {
        // The pause comes before the tap, so whatever the previous step opened or closed has time
        // to settle.
        player.Wait(0.5);
        player.Tap(path);
    }
};

TEST_F(IdleGoodsTest, BatWorkersAreHiredAtARisingPriceUpToTheMaximum) {
    // A reference, so the assignment changes the parameters the running game uses. The first
    // worker costs 10 and the second 10 + 5 = 15; each adds 3 hours to the initial 2.
    auto& config = Configurations::Instance().gameParameters.offlineCoins;
    config = {
        .maxSecond = 7200, .maximumUpgrade = 2, .upgradeBonusDuration = 10800, .upgradePrice = 10, .addedPrice = 5};
    Gems().Set(22);
    SharedAssets::Flag("unlockMenuShop").Set(true);
    Tap("storeTab");
    const char* hire = "OfflineCoinsUpgrader/upgradeButton";

    Tap(hire);
    EXPECT_EQ(TextAt("itemNameText"), "Max Time +3H");
    Tap("noButton");
    Tap(hire);
    // The gems fall below the price while the question is still open, so agreeing must check them
    // again: nothing is paid and nobody is hired.
    Gems().Set(9);
    Tap("yesButton");
    EXPECT_EQ(Gems().Value(), 9);
    EXPECT_EQ(Blackboard::OfflineCoins().TotalUpgrades(), 0);

    Gems().Set(22);
    Tap(hire);
    Tap("yesButton");
    EXPECT_EQ(TextAt("BatReward/amountText"), "3");
    Tap("GameRewardsMenu/closeButton");
    EXPECT_EQ(Gems().Value(), 12);
    EXPECT_EQ(TextAt("currentDurationText"), "5H");
    EXPECT_EQ(TextAt("OfflineCoinsUpgrader/priceText"), "15");
    // 22 - 10 leaves 12 gems, too few for the next price of 15. Below, exactly 15 are enough.
    EXPECT_FALSE(Find(hire).Get<Button>().IsInteractable());

    Gems().Set(15);
    Tap(hire);
    Tap("yesButton");
    // Two hires reach the maximum, 2 + 3 + 3 = 8 hours, and the button gives way to a notice.
    EXPECT_FALSE(IsActive(hire));
    EXPECT_TRUE(IsActive("OfflineCoinsUpgrader/maximum"));
    EXPECT_EQ(Blackboard::OfflineCoins().MaximumDuration(), 8 * 3600);
}

TEST_F(IdleGoodsTest, EachWarpsFlashCallsBackUnlessTheBackKeyEndsIt) {
    int calls = 0;
    // The normal ending comes before and after the back key, so an ending without a callback must
    // not spoil the next opening. That makes two calls out of three.
    for (const bool pressesBack : {false, true, false}) {
        UI::TimewarpFeedbackMenu::Open([&calls] { ++calls; });
        if (pressesBack) player.Back();
        player.Wait(0.6);
        EXPECT_FALSE(UI::TimewarpFeedbackMenu::IsOpen());
    }
    EXPECT_EQ(calls, 2);
}

TEST_F(IdleGoodsTest, AWarpsRewardShowsItsCataloguePicture) {
    const auto pictureOf = [](const std::string& id) {
        UI::GameRewardsMenu::Open(GameReward{.type = GameRewardType::TimeWarp, .data = id});
        const Sprite picture = Find("TimewarpReward").Get<UI::TimewarpGameRewardItemView>().icon->GetSprite();
        UI::GameRewardsMenu::Close();
        return picture;
    };
    for (const TimeWarp& warp : IAPItemsEditor::Instance().timeWarpItems) {
        EXPECT_TRUE(pictureOf(warp.id) == Sprite::Load(warp.itemIcon)) << warp.id;
        player.RunFrame();
    }
    // An id missing from the catalogue falls back to a general picture instead of failing.
    EXPECT_TRUE(pictureOf("unknown") == Sprite::Load("Icons/hourglass"));
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
