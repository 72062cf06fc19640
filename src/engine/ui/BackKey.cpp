#include "engine/ui/BackKey.h"

#include <algorithm>

#include "engine/scene/Engine.h"

namespace Tarnvale {

BackKey::BackKey() {
    Engine::Current().AddStep(Phase::Input, Engine::Current().UntilEnded(), [this] { Step(); });
}

BackKey& BackKey::Current() {
    return Slot<BackKey>();
}

void BackKey::Step() {
    const auto input = Engine::Current().Input();
    wasPressed = std::any_of(input.begin(), input.end(),
                             [](const InputEvent& event) { return event.kind == InputEvent::Kind::Back; });
    if (wasPressed) pressed.Emit();
}

}  // namespace Tarnvale
