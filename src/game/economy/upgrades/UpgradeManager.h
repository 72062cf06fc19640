#pragma once

#include "game/core/IRebuildable.h"
#include "game/economy/upgrades/UpgradeCollection.h"

namespace Tarnvale::Hollowmere {

// Holds the three kinds of upgrade, which share one saved list of purchases.
class UpgradeManager : public Component, public IRebuildable {
public:
    Link<RenovationCollection> renovation;
    Link<MayorCollection> mayor;
    Link<HeirloomUpgradeCollection> heirloomUpgrade;

    void Construct(AppState& appState, BenefitManager& benefitManager, Heirlooms& rebuild);
    void Initialize();
    // Puts everything up for sale again. The benefits go when the districts are rebuilt.
    void Rebuild() override;

    // "Renovation", "Mayor" or "HeirloomUpgrade"; otherwise null.
    UpgradeCollection* GetCollectionByName(std::string_view name) const;

private:
    std::vector<UpgradeCollection*> Collections() const { return {&*renovation, &*mayor, &*heirloomUpgrade}; }

    Ref<UpgradeState> state;
    Ref<AppState> appState;
};

}  // namespace Tarnvale::Hollowmere
