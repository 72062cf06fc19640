/*
 * Counts the begins or completions of the tutorial named by config.typeId as progress.
 */
#include "game/tutorials/TutorialTargets.h"

#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"

namespace Tarnvale::Hollowmere {

void TutorialBeginTarget::TrackProgress() {
    entity->OnTutorialBegin().Subscribe(UntilDisabled(), [this](const std::string& id) {
        if (id == config.typeId) progress.Set(progress.Value() + 1);
    });
}

void TutorialEndTarget::TrackProgress() {
    // A completion from before the subscription raises no event now, so it is counted from the
    // state.
    if (entity->state->IsCompleted(config.typeId)) progress.Set(progress.Value() + 1);
    entity->OnTutorialComplete().Subscribe(UntilDisabled(), [this](const std::string& id) {
        if (id == config.typeId) progress.Set(progress.Value() + 1);
    });
}

}  // namespace Tarnvale::Hollowmere
