#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::UI {

// The shop tab's badge while an offer is on.
class SpecialOfferNotificationView : public Component {
public:
    Link<Object> notif;

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
