/*
 * Starts the main theme through the shared audio manager as the component starts.
 */
#include "game/core/root/SceneInitializer.h"

#include "game/ui/audio/AudioManager.h"

namespace Tarnvale::Hollowmere {

void SceneInitializer::OnStarted() {
    AudioManager::Instance().Play(mainTheme);
}

}  // namespace Tarnvale::Hollowmere
