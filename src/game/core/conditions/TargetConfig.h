#pragma once

#include <string>

#include "engine/assets/ContentPlace.h"
#include "engine/assets/Fields.h"

namespace Tarnvale::Hollowmere {

enum class TargetType {
    None,
    DistrictBuy,
    BeginTutorial,
    EndTutorial,
    RebuildableCondition,
    Currency,
    DistrictMilestone,
    StartGame,
    DistrictCanBuy,
    DistrictLevel,
    DistrictClaim,
    DistrictBuyTotal,
    UpgradeBuyTotal,
    HasMayor,
    Chapter
};
ENUM_NAMES(TargetType, None, DistrictBuy, BeginTutorial, EndTutorial, RebuildableCondition, Currency, DistrictMilestone,
           StartGame, DistrictCanBuy, DistrictLevel, DistrictClaim, DistrictBuyTotal, UpgradeBuyTotal, HasMayor,
           Chapter);

// A condition as content describes it.
struct TargetConfig {
    TargetType type = TargetType::None;
    std::string typeId;  // which district, currency or tutorial, as the type has it
    double target = 1;   // the progress that completes it

    void Fields(FieldList& f);
    // For the `Validate` of the record that holds it.
    void Validate(const ContentPlace& place) const;
    bool NamesADistrict() const;
    bool NamesATutorial() const { return type == TargetType::BeginTutorial || type == TargetType::EndTutorial; }
    std::string ToString() const;
};

}  // namespace Tarnvale::Hollowmere
