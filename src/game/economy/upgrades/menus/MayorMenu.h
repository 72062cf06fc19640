#pragma once

#include "game/economy/upgrades/lists/BaseUpgradeCollectionView.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// A list that keeps the hired mayors too.
class MayorView : public BaseUpgradeCollectionView {
    UpgradeList UpgradesToDisplay() const override { return upgradeCollection->items; }
};

// All mayors on one screen. The game does not offer it: mayors are hired on the map. Whoever opens it initializes
// `view` and passes its clicks to `OnHireClicked`.
class MayorMenu : public Menu<MayorMenu> {
public:
    Link<MayorView> view;

    void OnHireClicked(const UpgradeConfig& mayor);

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
