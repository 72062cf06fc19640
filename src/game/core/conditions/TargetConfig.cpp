/*
 * Reads a condition's row from content, checks the typeId of some types and tells whether it is
 * one district's id.
 */
#include "game/core/conditions/TargetConfig.h"

#include "engine/text/TextFormat.h"
#include "game/core/conditions/TargetConstructor.h"
#include "game/core/config/GameConstants.h"
#include "game/core/wallet/Transaction.h"

namespace Tarnvale::Hollowmere {

void TargetConfig::Fields(FieldList& f) {
    f("type", type);
    f("typeId", typeId);
    f("target", target);
}

void TargetConfig::Validate(const ContentPlace& place) const {
    // Passes as well while no check is registered for the type, as Knows then answers true.
    if (NamesATutorial()) place.Require(TargetConstructor::Knows(type, typeId), "typeId", "is not a tutorial");
    if (type != TargetType::Currency) return;
    // CurrencyTarget makes the same parse when it starts, so a row that passes here finds its
    // currency there.
    place.Require(ParseEnum<TransactionType>(typeId).has_value(), "typeId", "is not a currency");
}

bool TargetConfig::NamesADistrict() const {
    switch (type) {
        case TargetType::DistrictBuy:
        case TargetType::DistrictCanBuy:
        case TargetType::DistrictLevel:
        case TargetType::DistrictClaim:
        case TargetType::HasMayor: return true;
        // A milestone may also be that of all districts, or of any.
        case TargetType::DistrictMilestone: return !typeId.empty() && typeId != GameConstants::AllDistrictsID;
        // DistrictBuyTotal lands here too, so its typeId is not taken for a district's id.
        default: return false;
    }
}

std::string TargetConfig::ToString() const {
    return FormatText("type {0} - typeId {1} - target {2}", {EnumName(type), typeId, target});
}

}  // namespace Tarnvale::Hollowmere
