#pragma once

#include "engine/reactive/Subject.h"

namespace Tarnvale {

// The device's back key; Escape on a desktop.
class BackKey {
public:
    BackKey();

    static BackKey& Current();

    // In this frame.
    bool WasPressed() const { return wasPressed; }
    // In the input step, once in a frame at most.
    Stream<> OnPressed() const { return pressed; }

private:
    void Step();

    Subject<> pressed;
    bool wasPressed = false;
};

}  // namespace Tarnvale
