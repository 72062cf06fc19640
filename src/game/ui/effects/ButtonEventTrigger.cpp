/*
 * Subscribes to the button on its own object each time it is enabled, and emits the matching event
 * until disabled.
 */
#include "game/ui/effects/ButtonEventTrigger.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace Tarnvale::Hollowmere::UI {

void ButtonEventTrigger::OnEnabled() {
    const auto& button = GetObject().Get<Button>();
    button.OnPress().Subscribe(UntilDisabled(), [this] { pointerDownEvent.Emit(); });
    button.OnRelease().Subscribe(UntilDisabled(), [this] { pointerUpEvent.Emit(); });
}

}  // namespace Tarnvale::Hollowmere::UI
