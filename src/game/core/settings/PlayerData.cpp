#include "game/core/settings/PlayerData.h"

#include "game/progression/chapters/PlayerLevel.h"

namespace Tarnvale::Hollowmere {

void PlayerData::Construct(AppState& appState, PlayerJourney& playerJourney) {
    level->Construct(appState, playerJourney);
}

void PlayerData::Initialize() {
    multiplier.Set(BuyMultiplier::Single);
    level->Initialize();
}

void PlayerData::ChangeOrderMultiplier() {
    const std::vector<BuyMultiplier> all = EnumValues<BuyMultiplier>();
    multiplier.Set(all[(static_cast<std::size_t>(multiplier.Value()) + 1) % all.size()]);
}

}  // namespace Tarnvale::Hollowmere
