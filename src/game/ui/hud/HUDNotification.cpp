/*
 * Passes each of the two startup steps on to the badge view of the upgrade section; the `Rebuild`
 * argument goes unused.
 */
#include "game/ui/hud/HUDNotification.h"

namespace Tarnvale::Hollowmere::UI {

void HUDNotification::Construct(Rebuild& /*rebuild*/) {
    ConstructUpgradeSection();
}

void HUDNotification::Initialize() {
    InitUpgradeSection();
}

void HUDNotification::ConstructUpgradeSection() {
    upgradeSection->Construct();
}

void HUDNotification::InitUpgradeSection() {
    upgradeSection->Initialize();
}

}  // namespace Tarnvale::Hollowmere::UI
