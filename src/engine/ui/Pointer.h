#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Ref.h"

namespace Tarnvale {

class Control;
class Object;
struct InputEvent;

// The one finger, or the mouse. In the input step it turns the host's events into presses, clicks and drags of
// controls.
class Pointer {
public:
    // Long enough to take in the second tap of a quick double tap.
    static constexpr double DoubleTapSeconds = 0.5;

    Pointer();

    static Pointer& Current();

    Vec2 Position() const { return position; }
    bool IsHeld() const { return isHeld; }
    // In this frame, anywhere. A press that a focus loss cancelled is never released.
    bool WentDown() const { return wentDown; }
    bool WasReleased() const { return wasReleased; }

    // The same as streams of positions, which hear of it after the control under the pointer has.
    Stream<Vec2> OnDown() const { return downs; }
    Stream<Vec2> OnReleased() const { return releases; }

    // For so many seconds of real time, a press inside the object or its children reaches nothing: a screen that
    // has just opened under the finger takes no tap that the player aimed at what lay there before.
    void Settle(Object& object, double seconds);
    // Whether a press on the object would reach nothing now.
    bool IsSettling(const Object& object);

private:
    void Step();
    void Handle(const InputEvent& event);
    void GoDown();
    void Move();
    void Lift();
    void TurnWheel(float notches);
    void Cancel();

    bool TryStartDrag();
    bool WouldClick() const;
    bool WouldRefuse() const;
    void EndPress();

    Vec2 position;
    Vec2 downPosition;
    bool isHeld = false;
    bool wentDown = false;
    bool wasReleased = false;
    Subject<Vec2> downs;
    Subject<Vec2> releases;

    struct Settling {
        Ref<Object> object;
        double until;
    };
    std::vector<Settling> settling;

    Ref<Control> touched;  // where the search for a control that wants the drag starts
    Ref<Control> dragged;
    Ref<Control> pressed;
    Lifetime pressedUntil;
    Rect pressedRect;
};

}  // namespace Tarnvale
