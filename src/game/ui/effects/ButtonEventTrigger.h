#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere::UI {

// Forwards the presses and releases of its object's button to wired calls.
class ButtonEventTrigger : public Component {
public:
    Response<> pointerDownEvent;
    Response<> pointerUpEvent;

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
