/*
 * Draws one name at random for `PlaySFX`; an empty list draws nothing and stays silent.
 */
#include "game/ui/audio/SFXRandomPlayer.h"

#include "engine/scene/Random.h"

namespace Tarnvale::Hollowmere {

void SFXRandomPlayer::PlayOneOf(const std::vector<std::string>& sfxNames) {
    if (!sfxNames.empty()) PlaySFX(sfxNames[Random::Below(static_cast<int>(sfxNames.size()))]);
}

}  // namespace Tarnvale::Hollowmere
