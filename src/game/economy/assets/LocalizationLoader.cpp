/*
 * Builds the localization keys for districts and mayors and fills a text with the description of a
 * benefit. The keys are a fixed prefix plus an id, so a renamed id needs its terms renamed too.
 */
#include "game/economy/assets/LocalizationLoader.h"

#include "engine/text/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "game/economy/districts/District.h"
#include "game/economy/upgrades/UpgradeConfig.h"

namespace Tarnvale::Hollowmere::LocalizationLoader {

std::string GetLocalizeKey(const District& district) {
    return GetDistrictLocalizeKey(district.Id());
}

std::string GetDistrictLocalizeKey(std::string_view districtID) {
    return std::string("DistrictName/").append(districtID);
}

std::string GetDistrictLocalizeKey(const UpgradeConfig& upgrade) {
    return GetDistrictLocalizeKey(upgrade.benefitTarget);
}

std::string GetMayorLocalizeKey(const UpgradeConfig& upgrade) {
    return "MayorName/" + upgrade.Id;
}

void LocalizeBenefit(LocalizedText& text, const BenefitConfig& benefit) {
    // These two amounts are fractions shown as percentages: a Discount of 0.25 reads as 25, while
    // a Profit of 2 stays 2.
    const bool isPercentage = benefit.type == BenefitType::Legacy || benefit.type == BenefitType::Discount;
    text.SetTerm(std::string("BenefitDescription/").append(EnumName(benefit.type)),
                 {TextArgument::Named("district_id", Translate(GetDistrictLocalizeKey(benefit.target))),
                  TextArgument::Named("effect", isPercentage ? benefit.amount * 100 : benefit.amount)});
}

}  // namespace Tarnvale::Hollowmere::LocalizationLoader
