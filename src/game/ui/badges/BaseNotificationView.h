#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::UI {

// The base of every badge: the dot that says there is something to do.
class BaseNotificationView : public Component {
public:
    Ref<Object> notifItem;  // a badge that only feeds another one has none
    Reactive<bool> isNotifActive;

    void SetActiveItem(bool active) {
        TrySetNotifItem(active);
        isNotifActive.Set(active);
    }

    void TrySetNotifItem(bool active) {
        if (notifItem) notifItem->SetActive(active);
    }
};

}  // namespace Tarnvale::Hollowmere::UI
