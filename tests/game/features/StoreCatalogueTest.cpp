/*
 * Covers the store catalogue from its rows to the wallet: how faulty products are reported, how
 * products are sorted into kinds, what a purchase grants and shows, which price is displayed, and
 * how bought multipliers come back after a restart. Tests that need their own products replace the
 * rows before Start, which reads and checks them. What is granted and what is listed are two
 * separate results, and they differ for the same product.
 */
#include "game/core/wallet/Inventory.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/features/noads/NoAdsManager.h"
#include "game/features/shop/IAPItemsState.h"
#include "game/features/shop/store/IAPExtensions.h"
#include "game/features/shop/store/IAPWrapper.h"
#include "game/features/specialoffers/SpecialProducts.h"
#include "game/root/AppState.h"
#include "game/support/GameTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using namespace Tools::IAP;

class StoreCatalogueTest : public GameTest {
protected:
    // Takes the first item filed under the id; at(0) turns an unknown id into an exception where
    // plain indexing would have no check.
    static Ref<StoreItem> Product(std::string_view id) { return IAPWrapper::GetStoreItems(id).at(0); }
};

TEST_F(StoreCatalogueTest, AFaultyProductIsRefusedByFileRowAndField) {
    // Rows are counted from one but rewards from zero, so the second reward of the second product
    // is reported as "row 2, field rewards[1].data".
    const struct {
        const char* rows;
        const char* field;
    } faults[] = {
        {R"([{"iapProductId": "empty", "rewards": []}])", "row 1, field rewards"},
        {R"([{"iapProductId": "gems", "rewards": [{"type": "Currency", "subtype": "Gems", "quantity": 5}]},
             {"iapProductId": "warp", "rewards": [{"type": "Currency", "subtype": "Gems", "quantity": 5},
                                                   {"type": "Item", "subtype": "Timewarp", "data": "nap"}]}])",
         "row 2, field rewards[1].data"},
        {R"([{"iapProductId": "", "rewards": [{"type": "Other", "subtype": "No Ads Permanent"}]}])",
         "row 1, field iapProductId"},
    };
    for (const auto& [rows, field] : faults) {
        ReplaceRows("IAPItems", rows);
        Start();
        EXPECT_TRUE(TestLog::TakeError(fmt::format("data/IAPItems/rows.json, {}", field))) << field;
        Crash();
    }
}

TEST_F(StoreCatalogueTest, ASpecialOfferGrantsEachPayoutAndListsWhatItShows) {
    // The two no-ads products are here because the start also checks that the catalogue holds
    // them. The last two rewards of special_royal are kinds that neither pay out nor show up in
    // the list.
    ReplaceRows("IAPItems", R"([
        {"iapProductId": "gems_only", "defaultLocalizedPrice": "$1", "rewards": [
            {"type": "Currency", "subtype": "Gems", "quantity": 500}]},
        {"iapProductId": "gems_and_coins", "rewards": [
            {"type": "Currency", "subtype": "Gems", "quantity": 500},
            {"type": "Currency", "subtype": "Coins", "quantity": 10}]},
        {"iapProductId": "special_royal", "rewards": [
            {"type": "Currency", "subtype": "Gems", "quantity": 1000},
            {"type": "Item", "subtype": "Timewarp", "data": "timewarp_8h"},
            {"type": "Item", "subtype": "Permanent Multiplier", "data": "booster_seal"},
            {"type": "Item", "subtype": "Ads Skip Ticket", "data": "tickets_5"},
            {"type": "Other", "subtype": "No Ads Permanent"},
            {"type": "Resource", "subtype": "Gems", "quantity": 7},
            {"type": "Other", "subtype": "Fireworks"}]},
        {"iapProductId": "noads_week", "rewards": [{"type": "Other", "subtype": "No Ads Limited"}]},
        {"iapProductId": "noads_forever", "rewards": [{"type": "Other", "subtype": "No Ads Permanent"}]}])");
    // The shipped offers name products that these rows do not have, so the offers have to be
    // replaced along with the catalogue.
    ReplaceRecord("SpecialOfferEditor", R"({"data": [
        {"id": "special_offer_001", "referenceItem": "special_royal", "realItem": "special_royal"},
        {"id": "special_offer_002", "referenceItem": "special_royal", "realItem": "special_royal"}]})");
    Start();
    const auto all = IAPWrapper::StoreItems();
    ASSERT_EQ(IAPExtensions::GemsItems(all).size(), 1u);
    // A product counts as a gems item when gems are its sole content: gems_and_coins and
    // special_royal also hold gems but are left out.
    EXPECT_EQ(IAPExtensions::GemsItems(all)[0]->ProductId(), "gems_only");
    ASSERT_EQ(SpecialProducts::SpecialItems(all).size(), 1u);
    // The id must match in full; the beginning shared by special products finds nothing.
    EXPECT_FALSE(SpecialProducts::SpecialOfferWithId(all, "special"));

    Inventory& wallet = Blackboard::Inventory();
    const double gems = wallet.gems().Value();
    // The exchange rate must be set before the reward is given, because the tickets are turned
    // into gems during the grant.
    Tuning().noAdsSettings.gemsPerAdsSkipTicket = 10;
    const StoreItem& offer = *Product("special_royal");
    IAPExtensions::GiveReward(offer);
    // 1000 from the currency reward plus 5 tickets at 10 gems make 1050. The 7 gems of the
    // "Resource" reward are not paid.
    EXPECT_EQ(wallet.gems().Value(), gems + 1000 + 5 * 10) << "the permanent option turned the five tickets into gems";
    EXPECT_EQ(wallet.GetItemCount("timewarp_8h"), 1);
    EXPECT_EQ(Blackboard::Global().itemsMultiplier.Value(), 2);
    EXPECT_TRUE(NoAdsManager::Instance().NoAds().Value());
    EXPECT_EQ(wallet.skipAdsTicket().Value(), 0);

    const std::vector<GameReward> rewards = IAPExtensions::GetGameRewards(offer);
    // Four of the seven rewards are listed: gems, timewarp, multiplier and tickets. The tickets
    // still show as 5 although the grant left none in the wallet.
    ASSERT_EQ(rewards.size(), 4u);
    EXPECT_EQ(rewards[0].type, GameRewardType::Gems);
    EXPECT_EQ(rewards[1].data, "timewarp_8h");
    EXPECT_EQ(rewards[2].amount, 1);
    EXPECT_EQ(rewards[3].amount, 5);
}

TEST_F(StoreCatalogueTest, APriceIsTheCataloguesUntilTheStoreTellsItsOwn) {
    Start();
    StoreItem& pack = *Product("gems_pouch");
    EXPECT_EQ(pack.LocalizedPrice(), "$0.99");
    pack.SetIAPProduct({.m_id = "gems_pouch", .m_formattedPrice = "0,99 EUR"});
    EXPECT_EQ(pack.LocalizedPrice(), "0,99 EUR");
}

TEST_F(StoreCatalogueTest, BoughtMultipliersCountAgainAfterARestart) {
    Start();
    auto& bought = AppState::Instance().iapItemsState->purchasedPermanentMultiplier;
    // The entries go straight into the saved state and not through a purchase, so the multiplier
    // after the restart can come only from counting them again.
    bought.resize(2);
    bought[0].multiplier = 0.5f;
    bought[1].multiplier = 2;
    AppState::Instance().SaveAll();
    Restart();
    // Bought multipliers are added to a base of 1 and not multiplied together: 1 + 0.5 + 2 = 3.5.
    EXPECT_EQ(Blackboard::Global().itemsMultiplier.Value(), 3.5);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
