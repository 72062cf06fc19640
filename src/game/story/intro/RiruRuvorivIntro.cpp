/*
 * Starts the camera's way and the story side by side, each of which sets a flag when it is done.
 * OnUpdate waits for both flags, then fades the screen, plays a sound, waits and loads the scene
 * whose preloading began at the start.
 */
#include "game/story/intro/RiruRuvorivIntro.h"

#include "game/story/Sequence.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/map/MapScrollingManager.h"

namespace Tarnvale::Hollowmere {

void RiruRuvorivIntro::OnStarted() {
    World::Current().PreloadScene(nextSceneName);
    const auto onArrival = [this] { finishCamera = true; };
    UI::MapScrollingManager::Instance().CenterToCastle(true, onArrival, cameraDuration);
    Sequence::Named(sequence).RunSequence(UntilDestroyed(), [this] { finishDialog = true; });
}

void RiruRuvorivIntro::OnUpdate() {
    if (changingScene || !finishCamera || !finishDialog) return;
    // Updates go on during the fade, and without this each would start another.
    changingScene = true;
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Fade,
                                    [this] { StartRoutine(UntilDestroyed(), WarBlackScreen()); });
}

Routine RiruRuvorivIntro::WarBlackScreen() {
    AudioManager::Instance().Play(warSfx);
    co_await Seconds{warDuration};
    World::Current().LoadScene(nextSceneName);
}

}  // namespace Tarnvale::Hollowmere
