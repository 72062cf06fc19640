#include "game/core/conditions/TargetConfig.h"

#include "engine/text/TextFormat.h"
#include "game/core/wallet/Transaction.h"

namespace Tarnvale::Hollowmere {

void TargetConfig::Fields(FieldList& f) {
    f("type", type);
    f("typeId", typeId);
    f("target", target);
}

void TargetConfig::Validate(const ContentPlace& place) const {
    if (type != TargetType::Currency) return;
    place.Require(ParseEnum<TransactionType>(typeId).has_value(), "typeId", "is not a currency");
}

std::string TargetConfig::ToString() const {
    return FormatText("type {0} - typeId {1} - target {2}", {EnumName(type), typeId, target});
}

}  // namespace Tarnvale::Hollowmere
