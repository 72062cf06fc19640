/*
 * Sets up the map's district table in two steps, construction and then initialization, and routes
 * its requests to the districts until this component is disabled.
 */
#pragma once

#include "game/core/singletons/ComponentSingleton.h"
#include "game/economy/districts/views/DistrictTableView.h"

namespace Tarnvale::Hollowmere::UI {

// The districts on the map.
class DistrictHUD : public ComponentSingleton<DistrictHUD, WhenMissing::Throw> {
public:
    Link<DistrictTableView> table;

    void Construct() { table->Construct(); }

    void Initialize() {
        table->Initialize();
        table->RouteToDistricts(UntilDisabled());
    }
};

}  // namespace Tarnvale::Hollowmere::UI
