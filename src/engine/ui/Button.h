#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/Control.h"

namespace Tarnvale {

// Makes its object's whole rectangle, children included, something to tap. It draws nothing itself.
class Button : public Control {
public:
    Reactive<bool> interactable{true};

    Stream<> OnClick() const { return clicked; }
    Stream<> OnPress() const { return pressed; }
    // After every press, before the click; also when the press became a drag or was cancelled.
    Stream<> OnRelease() const { return released; }
    // A tap while it is not interactable.
    Stream<> OnRefused() const { return refused; }

    bool IsInteractable() const override { return interactable.Value(); }

protected:
    void HandleClick() override { clicked.Emit(); }

private:
    void HandlePress() override { pressed.Emit(); }
    void HandleRelease() override { released.Emit(); }
    void HandleRefusal() override { refused.Emit(); }

    Subject<> clicked;
    Subject<> pressed;
    Subject<> released;
    Subject<> refused;
};

}  // namespace Tarnvale
