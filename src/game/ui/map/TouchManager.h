#pragma once

#include "engine/ui/Pointer.h"
#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere::UI {

// Announces every lift of the pointer, wherever it is, after the control under it has heard of it.
class TouchManager : public ComponentSingleton<TouchManager> {
public:
    Response<> OnTouchDetected;

private:
    void OnEnabled() override {
        Pointer::Current().OnReleased().Subscribe(UntilDisabled(), [this] { OnTouchDetected.Emit(); });
    }
};

}  // namespace Tarnvale::Hollowmere::UI
