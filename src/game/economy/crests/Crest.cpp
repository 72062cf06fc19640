/*
 * Finds crests and their sets by id in the loaded configuration, and maps and checks their fields.
 * A crest names its set by id only, and EconomyContent checks that link, as it needs both lists.
 */
#include "game/economy/crests/Crest.h"

#include <algorithm>

#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {
namespace {

template <class Row>
const Row* FindRow(std::string_view id) {
    // Bound by reference because the result points into these rows, and a pointer into a local
    // copy would dangle.
    const auto& rows = Configurations::GetArray<Row>();
    const auto found = std::ranges::find(rows, id, &Row::Id);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void CrestEffect::Fields(FieldList& f) {
    f("effectType", effectType);
    f("modifier", modifier);
}

const CrestSet* CrestSet::Find(std::string_view id) {
    return FindRow<CrestSet>(id);
}

void CrestSet::Fields(FieldList& f) {
    f("Id", Id);
    f("displayName", displayName);
    f("baseEffect", baseEffect);
    f("setEffect", setEffect);
    f("levelEffectModifier", levelEffectModifier);
}

// Both effects need a modifier above 0, while the level modifier may be 0. The dotted names lead
// to the nested field at fault.
void CrestSet::Validate(const ContentPlace& place) const {
    place.Require(baseEffect.modifier > 0, "baseEffect.modifier", "must be above 0");
    place.Require(setEffect.modifier > 0, "setEffect.modifier", "must be above 0");
    place.Require(levelEffectModifier >= 0, "levelEffectModifier", "must not be negative");
}

const Crest* Crest::Find(std::string_view id) {
    return FindRow<Crest>(id);
}

void Crest::Fields(FieldList& f) {
    f("Id", Id);
    f("displayName", displayName);
    f("category", category);
    f("sets", sets);
}

}  // namespace Tarnvale::Hollowmere
