/*
 * Looks for a back key in each frame's input and passes it to the latest captor whose owner still
 * lasts, or to the subscribers when there is none.
 */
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

void BackKey::Capture(Lifetime owner, std::function<void()> handler) {
    captors.push_back({std::move(owner), std::move(handler)});
}

void BackKey::Step() {
    std::erase_if(captors, [](const Captor& captor) { return captor.owner.IsOver(); });
    const auto input = Engine::Current().Input();
    wasPressed = std::any_of(input.begin(), input.end(),
                             [](const InputEvent& event) { return event.kind == InputEvent::Kind::Back; });
    if (!wasPressed) return;
    if (captors.empty()) return pressed.Emit();

    // A captured press is hidden from those who ask WasPressed.
    wasPressed = false;
    // A copy, since the handler may call Capture, which can move the list while it runs.
    const auto handler = captors.back().handler;
    handler();
}

}  // namespace Tarnvale
