#pragma once

#include "game/ui/badges/BaseNotificationView.h"

namespace Tarnvale::Hollowmere::UI {

// The shop tab's badge: the trader can raise the video bonus. Opening the shop puts it out.
class ShopNotification : public BaseNotificationView {
private:
    void OnStarted() override;
    void UpdateNotification();
};

}  // namespace Tarnvale::Hollowmere::UI
