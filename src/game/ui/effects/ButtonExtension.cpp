/*
 * Ties a named sound to a button's clicks from creation until destruction.
 */
#include "game/ui/effects/ButtonExtension.h"

#include "engine/scene/Timers.h"
#include "game/ui/audio/AudioManager.h"

namespace Tarnvale::Hollowmere::UI {

void ButtonExtension::OnCreated() {
    if (!button) button = GetObject().Get<Button>();
    button->OnClick().Subscribe(UntilDestroyed(), [this] { PlaySFX(); });
}

void ButtonExtension::PlaySFX() {
    const auto play = [this] { AudioManager::Instance().Play(clickedSfxName); };
    if (!useDelay) return play();
    // Unlike the click subscription, the timer ends on disable, so a button that closes its own
    // panel loses a delayed sound.
    After(UntilDisabled(), delay, play);
}

}  // namespace Tarnvale::Hollowmere::UI
