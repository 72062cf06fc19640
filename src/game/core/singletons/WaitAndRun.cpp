/*
 * Sets one timer at the start that emits the responses; calling `Run` earlier does not cancel it.
 */
#include "game/core/singletons/WaitAndRun.h"

#include "engine/scene/Timers.h"

namespace Tarnvale::Hollowmere {

void WaitAndRun::OnStarted() {
    After(UntilDestroyed(), waitDuration, [this] { Run(); });
}

void WaitAndRun::Run() {
    runAction.Emit();
}

}  // namespace Tarnvale::Hollowmere
