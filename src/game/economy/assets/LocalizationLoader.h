#pragma once

#include <string>
#include <string_view>

namespace Tarnvale {
class LocalizedText;
}

namespace Tarnvale::Hollowmere {
class District;
struct BenefitConfig;
struct UpgradeConfig;
}  // namespace Tarnvale::Hollowmere

// The terms under which content has its names.
namespace Tarnvale::Hollowmere::LocalizationLoader {

std::string GetLocalizeKey(const District& district);
std::string GetDistrictLocalizeKey(std::string_view districtID);
// That of the district which the upgrade benefits.
std::string GetDistrictLocalizeKey(const UpgradeConfig& upgrade);
std::string GetMayorLocalizeKey(const UpgradeConfig& upgrade);

// Makes the text describe the benefit.
void LocalizeBenefit(LocalizedText& text, const BenefitConfig& benefit);

}  // namespace Tarnvale::Hollowmere::LocalizationLoader
