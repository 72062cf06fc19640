#pragma once

#include "game/ui/badges/CascadedNotificationView.h"

namespace Tarnvale::Hollowmere {
class Rebuild;
}

namespace Tarnvale::Hollowmere::UI {

// Starts the badges of the bottom bar.
class HUDNotification : public Component {
public:
    Link<CascadedNotificationView> upgradeSection;

    void Construct(Rebuild& rebuild);
    void Initialize();

private:
    void ConstructUpgradeSection();
    void InitUpgradeSection();
};

}  // namespace Tarnvale::Hollowmere::UI
