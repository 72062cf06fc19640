#pragma once

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere {

// The pointing finger of the tutorials. It shows on one control at a time, and follows it as it moves.
class FingerPointer : public ComponentSingleton<FingerPointer, WhenMissing::Throw> {
public:
    Link<Object> finger;  // its tip is the pivot
    Link<Object> canvas;  // what carries its sorting layer

    // Puts the finger away, hidden.
    void Reset();
    // Shows it pointing at the middle of the target, upside down from below when `fromBottom` is set, and moves it
    // under the target, so that it follows it. Near the right edge it is turned round, so that the hand stays in sight.
    void Place(Object& target, bool fromBottom = false);

private:
    void RegisterInstance() override;
    void OnEnabled() override;
    // Before the end of a frame destroys the target, the finger is taken back.
    void RescueFromDoomedTarget();
    float HandRight() const;
};

}  // namespace Tarnvale::Hollowmere
