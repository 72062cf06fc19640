#pragma once

#include "game/ui/badges/BaseNotificationView.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere::UI {

// Shows while an achievement can be claimed, once the profile is unlocked.
class StatisticNotificationView : public BaseNotificationView {
public:
    Link<BoolVariable> unlockMenu;

private:
    void OnEnabled() override;
    void Refresh();
};

}  // namespace Tarnvale::Hollowmere::UI
