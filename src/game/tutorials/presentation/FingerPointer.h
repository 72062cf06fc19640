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
    // A target that cannot take a tap (locked, disabled, or hidden for longer than a moment) is refused with a logged
    // error, and the blockers go.
    void Place(Object& target, bool fromBottom = false);

private:
    void RegisterInstance() override;
    void OnEnabled() override;
    static constexpr double HiddenPatience = 2;  // seconds

    void WatchTarget();
    void Refuse(const Object& target, const std::string& why);
    float HandRight() const;

    double hiddenFor = 0;
};

}  // namespace Tarnvale::Hollowmere
