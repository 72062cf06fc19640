/*
 * Runs the time check, then creates the root and loads the main scene once that root reports
 * itself initialised.
 */
#include "game/core/root/StartUp.h"

#include "engine/scene/Templates.h"
#include "game/core/root/AppInstaller.h"
#include "game/core/time/TimeCheatDetector.h"

namespace Tarnvale::Hollowmere {

void StartUp::OnStarted() {
    TimeCheatDetector& clock = TimeCheatDetector::Instance();
    // Subscribed before the check begins, so even an immediate answer is caught; `First` keeps
    // later answers from entering the game twice.
    clock.OnRequestDone().AsStream().First().Subscribe(UntilDestroyed(),
                                                       [this] { StartRoutine(UntilDestroyed(), EnterGame()); });
    clock.CheckCheat();
}

Routine StartUp::EnterGame() {
    const Ref<AppInstaller> root = Templates::Create(TypeName<AppInstaller>(), GetObject()).Get<AppInstaller>();
    while (!root->IsInitialized()) co_await NextFrame{};
    World::Current().LoadScene(mainScene);
}

}  // namespace Tarnvale::Hollowmere
