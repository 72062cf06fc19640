#pragma once

#include "engine/base/Geometry.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Ref.h"

namespace Tarnvale {

class Control;
struct InputEvent;

// The one finger, or the mouse. In the input step it turns the host's events into presses, clicks and drags of
// controls.
class Pointer {
public:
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

    Ref<Control> touched;  // where the search for a control that wants the drag starts
    Ref<Control> dragged;
    Ref<Control> pressed;
    Lifetime pressedUntil;
    Rect pressedRect;
};

}  // namespace Tarnvale
