/*
 * Passes each stage on to the three collections in turn. Construct must come before Initialize,
 * which takes the saved state that Rebuild clears.
 */
#include "game/economy/upgrades/UpgradeManager.h"

#include "game/economy/upgrades/UpgradeState.h"
#include "game/root/AppState.h"

namespace Tarnvale::Hollowmere {

void UpgradeManager::Construct(AppState& appState, BenefitManager& benefitManager, Heirlooms& rebuild) {
    this->appState = appState;
    for (UpgradeCollection* collection : Collections()) collection->Construct(appState, benefitManager, rebuild);
}

void UpgradeManager::Initialize() {
    state = appState->upgrade;
    for (UpgradeCollection* collection : Collections()) collection->Initialize();
}

void UpgradeManager::Rebuild() {
    // Cleared first, because each collection works out its available upgrades from these ids; the
    // other order would leave purchased ones off sale.
    state->InitValues();
    for (UpgradeCollection* collection : Collections()) collection->Rebuild();
}

UpgradeCollection* UpgradeManager::GetCollectionByName(std::string_view name) const {
    // The match is exact: "mayor" gives null.
    if (name == "Renovation") return renovation.Get();
    if (name == "Mayor") return mayor.Get();
    if (name == "HeirloomUpgrade") return heirloomUpgrade.Get();
    return nullptr;
}

}  // namespace Tarnvale::Hollowmere
