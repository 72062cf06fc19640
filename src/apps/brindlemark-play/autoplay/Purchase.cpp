/*
 * Lists what coins could buy now, with the price, the income gained and the taps needed, for
 * ChoosePurchase to weigh. PossiblePurchases goes through the districts, offering levels and
 * mayors for those that are bought and the purchase itself for the others, and then adds the
 * renovations. All gains are in coins per second and rest on IncomeOf, so that they can be
 * compared with each other and with Income.
 */
#include "apps/brindlemark-play/autoplay/Purchase.h"

#include <algorithm>
#include "apps/brindlemark-play/autoplay/UpgradeErrand.h"
#include "game/core/config/GameConstants.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/economy/districts/DistrictFormulas.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Play {

namespace {

using namespace Hollowmere;
using Kind = Purchase::Kind;

// The number of entries is the length of the round in TapsToChoose, so an amount added to the
// button belongs here too.
constexpr BuyMultiplier Amounts[] = {BuyMultiplier::Single, BuyMultiplier::Ten, BuyMultiplier::Hundred,
                                     BuyMultiplier::Max, BuyMultiplier::Next};

const std::vector<Ref<District>>& Districts() {
    return Blackboard::DistrictManager().districts;
}

double SecondsPerPayout(const District& district) {
    // Without a mayor each payout waits for a tap: a profit of 10 every 1.5 seconds counts as 10
    // in 2 seconds, or 5 a second.
    return district.timer->collectTime.Value() + (district.hasManager().Value() ? 0 : Hand::SecondsPerTap);
}

double IncomeOf(const District& district) {
    return district.profit.Value() / SecondsPerPayout(district);
}

// By how much a benefit multiplies the income of its target.
double FactorOf(BenefitType type, float modifier) {
    // Other benefits leave the income as it is, so their factor is 1 and their gain comes out as
    // nothing.
    return type == BenefitType::Profit || type == BenefitType::Speed ? modifier : 1;
}

// The districts that still lack a milestone of the whole kingdom share its worth.
double ShareOfKingdomMilestones(int level, int newLevel) {
    double share = 0;
    for (const MilestoneConfig* milestone :
         Blackboard::MilestoneManager().GetMilestones(GameConstants::AllDistrictsID)) {
        // Counts milestones above the old level and up to the new one, so one that is reached
        // exactly belongs to this purchase.
        if (milestone->levelReq <= level || milestone->levelReq > newLevel) continue;
        const auto lacksIt = [milestone](const auto& district) {
            return district->level.Value() < milestone->levelReq;
        };
        // From level 20 to 25, a milestone at 25 that doubles profit, still lacked by four
        // districts, adds (2 - 1) / 4, a quarter of the kingdom's income. The district being
        // raised lacks it too, so the count is not zero.
        share += (FactorOf(milestone->benefitType, milestone->benefitModifier) - 1) /
                 static_cast<double>(std::ranges::count_if(Districts(), lacksIt));
    }
    return share;
}

double GainOfLevels(const District& district, int levels) {
    const int level = district.level.Value();
    const int newLevel = level + levels;
    // Income grows in proportion to the level, which must be above zero here. Ten levels from 40
    // give 50 / 40 = 1.25; a milestone at 50 that doubles profit makes it 2.5, a gain of 1.5 times
    // the present income.
    double factor = static_cast<double>(newLevel) / level;
    for (const MilestoneConfig* milestone : Blackboard::MilestoneManager().GetMilestones(district.Id())) {
        const bool isReached = milestone->levelReq > level && milestone->levelReq <= newLevel;
        if (isReached) factor *= FactorOf(milestone->benefitType, milestone->benefitModifier);
    }
    // Milestones of the whole kingdom add nothing to the gain until the last district in the list
    // is bought.
    const bool isKingdomWhole = Districts().back()->isPurchased.Value();
    return IncomeOf(district) * (factor - 1) +
           (isKingdomWhole ? Income() * ShareOfKingdomMilestones(level, newLevel) : 0);
}

double GainOf(const BenefitConfig& benefit) {
    if (benefit.type == BenefitType::Legacy) {
        // This benefit adds to the global factor instead of multiplying it. With 200 free
        // heirlooms and an amount of 0.01 it adds 2; if the factor is 4 now, the gain is 2 / 4,
        // half of the income.
        const double addedFactor = Blackboard::Inventory().freeHeirloom().Value() * benefit.amount;
        return Income() * addedFactor / Blackboard::Global().globalProfit.Value();
    }
    const bool isForAll = benefit.target == GameConstants::AllDistrictsID;
    const double income = isForAll ? Income() : IncomeOf(Blackboard::DistrictManager().GetDistrictById(benefit.target));
    return income * (FactorOf(benefit.type, benefit.amount) - 1);
}

// The buy-amount button only goes round.
int TapsToChoose(BuyMultiplier amount) {
    constexpr int Count = std::size(Amounts);
    // Adding Count keeps the remainder from being negative: from position 3 to position 1 in a
    // round of 5 it takes (1 - 3 + 5) % 5 = 3 taps. This needs the amounts to be numbered in the
    // order in which the button shows them.
    return (static_cast<int>(amount) - static_cast<int>(Blackboard::Player().multiplier.Value()) + Count) % Count;
}

void AddDistrict(std::vector<Purchase>& purchases, std::size_t index) {
    const District& district = *Districts()[index];
    // The profit is worked out from the starting revenue and the multipliers in force, for a
    // district that is still to be bought.
    const double profit =
        district.InitRevenue() * district.profitMultiplier() * Blackboard::Global().globalProfit.Value();
    purchases.push_back({.kind = Kind::District,
                         .price = district.BuyPrice.Value(),
                         .gain = profit / SecondsPerPayout(district),
                         .district = index});
}

void AddLevels(std::vector<Purchase>& purchases, std::size_t index) {
    const District& district = *Districts()[index];
    const bool canChoose = SharedAssets::Flag("unlockMultiplier").Value();
    for (const BuyMultiplier amount : Amounts) {
        const int levels = Formula::GetUpgradeAmount(district, amount);
        // Until the amount can be chosen, the one already set is the only one on offer, as no tap
        // could reach the others.
        if (levels == 0 || (!canChoose && TapsToChoose(amount) > 0)) continue;
        purchases.push_back({.kind = Kind::Levels,
                             .price = Formula::GetUpgradePriceByAmount(district, levels),
                             .gain = GainOfLevels(district, levels),
                             .taps = 1 + TapsToChoose(amount),
                             .district = index,
                             .amount = amount});
    }
}

// A mayor also frees the player's hands and works while they are away, which is rated at half the district's income.
void AddMayor(std::vector<Purchase>& purchases, std::size_t index) {
    const District& district = *Districts()[index];
    // Leaves out a district that has its mayor, and all of them until hiring is unlocked.
    if (district.hasManager().Value() || !SharedAssets::Flag("unlockMayorBuy").Value()) return;
    // With 8 a second under a mayor and 6 by hand, the gain is 8 - 6 / 2 = 5. The two taps are
    // those of HireMayor: one opens the bubble, one buys.
    purchases.push_back({.kind = Kind::Mayor,
                         .price = Blackboard::UpgradeManager().mayor->GetUpgrade(district.MayorId()).UpgradeCost(),
                         .gain = district.profitPerSecond() - IncomeOf(district) / 2,
                         .taps = 2,
                         .district = index});
}

void AddRenovations(std::vector<Purchase>& purchases) {
    for (const UpgradeConfig* renovation : UpgradesOnOffer(*Blackboard::UpgradeManager().renovation)) {
        // Away from the upgrades tab two more taps are counted, which makes a small renovation
        // less attractive from the map.
        purchases.push_back({.kind = Kind::Renovation,
                             .price = renovation->UpgradeCost(),
                             .gain = GainOf(renovation->benefit()),
                             .taps = Hand::IsFocused(Hand::Tab::UpgradesTab) ? 1 : 3,
                             .renovation = renovation});
    }
}

}  // namespace

double Income() {
    double income = 0;
    // Summed afresh at each call, so callers that use it several times for one decision do well to
    // keep the result.
    for (const auto& district : Districts()) income += IncomeOf(*district);
    return income;
}

std::vector<Purchase> PossiblePurchases() {
    std::vector<Purchase> purchases;
    // No price is compared with the purse here: ChoosePurchase also needs the purchases that are
    // still out of reach, to know what to save for.
    for (std::size_t index = 0; index < Districts().size(); ++index) {
        if (Districts()[index]->isPurchased.Value()) {
            AddLevels(purchases, index);
            AddMayor(purchases, index);
        } else {
            AddDistrict(purchases, index);
        }
    }
    AddRenovations(purchases);
    return purchases;
}

}  // namespace Tarnvale::Play
