#pragma once

#include "game/economy/upgrades/QuickBuyUpgrade.h"
#include "game/ui/badges/BaseNotificationView.h"

namespace Tarnvale::Hollowmere::UI {

// A badge that is on while the heirloom quick-buy has anything on its list, affordable or not.
class HeirloomUpgradeNotificationView : public BaseNotificationView {
public:
    void Construct(QuickBuyUpgrade& quickBuy) { this->quickBuy = quickBuy; }

    void Initialize() {
        quickBuy->quickBuyCost.Subscribe(UntilDisabled(), [this] { UpdateNotification(); });
    }

    void UpdateNotification() { SetActiveItem(!quickBuy->quickBuyItems.empty()); }

private:
    Ref<QuickBuyUpgrade> quickBuy;
};

}  // namespace Tarnvale::Hollowmere::UI
