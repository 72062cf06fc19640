#pragma once

#include "game/ui/badges/BaseNotificationView.h"

namespace Tarnvale::Hollowmere::UI {

// A badge that is on while any of its child badges is.
class CascadedNotificationView : public BaseNotificationView {
public:
    std::vector<Ref<BaseNotificationView>> notifications;

    void Construct() {}
    void Initialize();
    void OnNotificationsChanged(bool active);
};

}  // namespace Tarnvale::Hollowmere::UI
