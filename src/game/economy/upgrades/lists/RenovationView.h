#pragma once

#include "game/economy/upgrades/lists/BaseUpgradeCollectionView.h"

namespace Tarnvale::Hollowmere::UI {

// A list from which a bought upgrade disappears, so that the next one moves up.
class RenovationView : public BaseUpgradeCollectionView {
public:
    void Initialize() override {
        BaseUpgradeCollectionView::Initialize();
        scrollRect->SetNormalizedPosition(1);
        upgradeCollection->OnPurchased().Subscribe(UntilDisabled(), [this] { RefreshItems(); });
    }
};

}  // namespace Tarnvale::Hollowmere::UI
