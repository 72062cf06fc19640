#include "game/lessons/TutorialTargets.h"

#include "game/lessons/TutorialManager.h"
#include "game/lessons/TutorialState.h"

namespace Tarnvale::Hollowmere {

void TutorialBeginTarget::TrackProgress() {
    entity->OnTutorialBegin().Subscribe(UntilDisabled(), [this](const std::string& id) {
        if (id == config.typeId) progress.Set(progress.Value() + 1);
    });
}

void TutorialEndTarget::TrackProgress() {
    if (entity->state->IsCompleted(config.typeId)) progress.Set(progress.Value() + 1);
    entity->OnTutorialComplete().Subscribe(UntilDisabled(), [this](const std::string& id) {
        if (id == config.typeId) progress.Set(progress.Value() + 1);
    });
}

}  // namespace Tarnvale::Hollowmere
