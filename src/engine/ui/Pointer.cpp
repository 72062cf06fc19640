/*
 * Follows one pointer from press to release and decides what it means for the controls under it. A
 * press looks for the control that was hit, which stays in `touched`; a drag by it or one above it
 * ends the press, and otherwise the release may become a click or a refusal. `Cancel` ends
 * whatever is going on and is shared by a new press, a release and a loss of focus.
 */
#include "engine/ui/Pointer.h"

#include <utility>

#include "engine/base/Guarded.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"

namespace Tarnvale {

Pointer::Pointer() {
    Engine& engine = Engine::Current();
    engine.AddStep(Phase::Input, engine.UntilEnded(), [this] { Step(); });
    engine.HasFocus().Subscribe(engine.UntilEnded(), [this](bool hasFocus) {
        if (!hasFocus) Cancel();
    });
}

Pointer& Pointer::Current() {
    return Slot<Pointer>();
}

void Pointer::Step() {
    // Cleared at the start of each step, so the flags last for one frame, even when no event
    // comes.
    wentDown = wasReleased = false;
    for (const InputEvent& event : Engine::Current().Input()) Guarded("the pointer", [&] { Handle(event); });
}

void Pointer::Handle(const InputEvent& event) {
    using enum InputEvent::Kind;
    // These leave before the position is read, so that they do not move the pointer.
    if (event.kind == Back || event.kind == Text || event.kind == Erase) return;
    position = event.position;
    if (event.kind == PointerDown) GoDown();
    if (event.kind == PointerMove) Move();
    if (event.kind == PointerUp) Lift();
    if (event.kind == Wheel) TurnWheel(event.wheel);
}

void Pointer::GoDown() {
    // A second press without a release between ends the first one properly.
    Cancel();
    isHeld = wentDown = true;
    downPosition = position;
    const Object* hit = Canvas::HitTest(position);
    touched = hit && !IsSettling(*hit) ? Control::AtOrAbove(hit) : nullptr;
    // The drag is tried with no travel yet, so that a control can claim the press at once, as a
    // gliding scroll view does. It then counts as no press.
    if (touched && !TryStartDrag() && touched->IsInteractable()) {
        pressed = touched;
        // Both are taken before the handler runs, which may disable or move the control. The
        // lifetime also rules out a click on a control that was disabled and enabled again
        // meanwhile.
        pressedUntil = pressed->UntilDisabled();
        pressedRect = pressed->GetObject().CanvasRect();
        Guarded("a press", [this] { pressed->HandlePress(); });
    }
    downs.Emit(position);
}

void Pointer::Settle(Object& object, double seconds) {
    settling.push_back({object, Frame::Time(Clock::Real) + seconds});
}

bool Pointer::IsSettling(const Object& object) {
    const double now = Frame::Time(Clock::Real);
    // Entries whose time is up or whose object is gone are dropped here, as the list has no other
    // cleanup.
    std::erase_if(settling,
                  [now](const Settling& each) { return !each.object || each.until <= now + Frame::Tolerance; });
    for (const Object* above = &object; above; above = above->Parent()) {
        for (const Settling& each : settling) {
            if (each.object.Get() == above) return true;
        }
    }
    return false;
}

void Pointer::Move() {
    // With nothing held, both `dragged` and `touched` are null, so a mere hover does nothing.
    if (dragged) {
        dragged->HandleDrag(position);
    } else if (TryStartDrag()) {
        EndPress();
    }
}

void Pointer::Lift() {
    if (!isHeld) return;
    // The release may come at a new position, which can still start a drag and so prevent the
    // click.
    Move();
    // Decided before `Cancel`, which clears `pressed` and `touched`. The handlers run after it, so
    // the control has been released by the time it is clicked.
    const Ref<Control> clicked = WouldClick() ? pressed : nullptr;
    const Ref<Control> refusing = WouldRefuse() ? touched : nullptr;
    Cancel();
    wasReleased = true;
    if (clicked) Guarded("a click", [&] { clicked->HandleClick(); });
    if (refusing) Guarded("a refusal", [&] { refusing->HandleRefusal(); });
    releases.Emit(position);
}

void Pointer::TurnWheel(float notches) {
    if (isHeld) return;
    Control* control = Control::AtOrAbove(Canvas::HitTest(position));
    while (control && !control->HandleWheel(notches)) control = control->NextAbove();
}

void Pointer::Cancel() {
    isHeld = false;
    touched = nullptr;
    // The member is emptied before the call, so a handler that gets back here does not end the
    // drag twice.
    if (const auto control = std::exchange(dragged, nullptr)) control->HandleDragEnd();
    EndPress();
}

// A control lifted above the rest (a button over a tutorial's blocker) drags nothing that was left below.
bool Pointer::TryStartDrag() {
    const int touchedLayer = touched ? Canvas::LayerOf(touched->GetObject()) : 0;
    for (Control* control = touched.Get(); control; control = control->NextAbove()) {
        if (Canvas::LayerOf(control->GetObject()) < touchedLayer) break;
        if (!control->TakesInput() || !control->WantsDrag(position - downPosition)) continue;
        dragged = control;
        // Stops further searches for a drag, and a refusal at the release.
        touched = nullptr;
        control->HandleDragStart(position);
        return true;
    }
    return false;
}

bool Pointer::WouldClick() const {
    if (pressedUntil.IsOver() || !pressed || !pressed->IsInteractable()) return false;
    const Object& object = pressed->GetObject();
    const Object* hit = Canvas::HitTest(position, pressedRect.Contains(position) ? &object : nullptr);
    // The finger must still lead to the same control: one that slid on to another clicks neither.
    return !object.IsDoomed() && Control::AtOrAbove(hit) == pressed.Get();
}

bool Pointer::WouldRefuse() const {
    // A press that was accepted, or a drag, which clears `touched`, is not refused.
    if (pressed || !touched || touched->IsInteractable()) return false;
    return Control::AtOrAbove(Canvas::HitTest(position)) == touched.Get();
}

void Pointer::EndPress() {
    if (const auto control = std::exchange(pressed, nullptr)) Guarded("a release", [&] { control->HandleRelease(); });
}

}  // namespace Tarnvale
