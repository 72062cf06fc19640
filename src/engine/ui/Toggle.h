#pragma once

#include "engine/ui/Button.h"

namespace Tarnvale {

// A button that each click switches on or off.
class Toggle : public Button {
public:
    Reactive<bool> isOn;
    Ref<Object> mark;  // optional: shown while it is on

private:
    void OnCreated() override;
    void HandleClick() override;
};

}  // namespace Tarnvale
