/*
 * Hands a sound name to the audio manager, directly or from a timer.
 */
#include "game/ui/audio/SFXSource.h"

#include "engine/scene/Timers.h"
#include "game/ui/audio/AudioManager.h"

namespace Tarnvale::Hollowmere {

void SFXSource::PlaySFX(const std::string& sfxName) {
    if (sfxName.empty()) return;
    if (!useDelay) {
        AudioManager::Instance().Play(sfxName);
    } else if (IsRunning()) {
        // The timer ends with the component, so a delayed sound asked for while it is not running
        // is dropped.
        After(UntilDisabled(), delay, [sfxName] { AudioManager::Instance().Play(sfxName); });
    }
}

}  // namespace Tarnvale::Hollowmere
