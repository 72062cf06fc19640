#pragma once

#include "engine/animation/Particles.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "game/economy/upgrades/UpgradeConfig.h"

namespace Tarnvale::Hollowmere::UI {

// One row of a list of upgrades. Its object takes the id of the upgrade that it shows.
class BaseUpgradeCollectionItemView : public Component {
public:
    const UpgradeConfig* upgrade = nullptr;
    TransactionType transactionType = TransactionType::None;
    Link<Button> upgradeButton;
    Link<Particles> sparkle;
    int index = 0;

    void Construct(const UpgradeConfig& upgrade, TransactionType transactionType) {
        this->upgrade = &upgrade;
        this->transactionType = transactionType;
        GetObject().name = upgrade.Id;
    }

    virtual void Initialize(int index) { this->index = index; }

protected:
    BaseUpgradeCollectionItemView() = default;
};

}  // namespace Tarnvale::Hollowmere::UI
