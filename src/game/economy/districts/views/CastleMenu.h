/*
 * Shows the districts in a menu with its own table and multiplier view. The table is constructed
 * as the menu registers itself and initialized when it starts, and changes of the multiplier are
 * passed straight to their view.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "game/economy/districts/views/DistrictTableView.h"
#include "game/hud/MultiplierView.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// Every district on one list, to be run without walking the map.
class CastleMenu : public Menu<CastleMenu> {
public:
    Link<Button> closeButton;
    Link<DistrictTableView> table;
    Link<MultiplierView> multiplierView;
    Link<Animator> animator;

    void EnableAnimation(bool enable) { animator->SetEnabled(enable); }

private:
    // The table has to be constructed before OnStarted initializes it.
    void RegisterInstance() override { table->Construct(); }
    void OnStarted() override;
    void OnMultiplierChanged(BuyMultiplier multiplier) { multiplierView->UpdateView(multiplier); }
    static void OnMultiplierClicked();
};

}  // namespace Tarnvale::Hollowmere::UI
