#pragma once

#include "game/economy/upgrades/badges/HeirloomUpgradeNotificationView.h"
#include "game/economy/upgrades/badges/UpgradeNotificationView.h"
#include "game/progression/rebuild/offering/RebuildNotificationView.h"
#include "game/ui/badges/CascadedNotificationView.h"

namespace Tarnvale::Hollowmere::UI {

// Starts the badges of the bottom bar.
class HUDNotification : public Component {
public:
    Link<CascadedNotificationView> upgradeSection;
    // These have no dots of their own: they feed that of the section.
    Link<UpgradeNotificationView> upgradeSection_upgradeMock;
    Ref<MayorNotificationView> upgradeSection_mayorMock;
    Ref<HeirloomUpgradeNotificationView> upgradeSection_heirloomMock;

    Link<RebuildNotificationView> rebuildView;

    void Construct(Rebuild& rebuild);
    void Initialize();

private:
    void ConstructUpgradeSection();
    void InitUpgradeSection();
};

}  // namespace Tarnvale::Hollowmere::UI
