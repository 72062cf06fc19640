/*
 * Flips the state before the button's own click handling, and lets the mark follow the state.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Object.h"

namespace Tarnvale {

void Toggle::OnCreated() {
    isOn.Subscribe(UntilDestroyed(), [this](bool on) {
        if (mark) mark->SetActive(on);
    });
}

void Toggle::HandleClick() {
    isOn.Set(!isOn.Value());
    Button::HandleClick();
}

}  // namespace Tarnvale
