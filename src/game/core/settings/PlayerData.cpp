/*
 * Resets the buy amount at the start and steps it through its choices.
 */
#include "game/core/settings/PlayerData.h"

#include <vector>

namespace Tarnvale::Hollowmere {

void PlayerData::Initialize() {
    multiplier.Set(BuyMultiplier::Single);
}

void PlayerData::ChangeOrderMultiplier() {
    const std::vector<BuyMultiplier> all = EnumValues<BuyMultiplier>();
    // From `Next`, at position 4 of 5, (4 + 1) % 5 gives 0, which is `Single`.
    multiplier.Set(all[(static_cast<std::size_t>(multiplier.Value()) + 1) % all.size()]);
}

}  // namespace Tarnvale::Hollowmere
