/*
 * Measures progress of conditions that wait for a tutorial to begin or to end, and registers how
 * to build them. Both listen to the manager's streams and count the events whose id equals the
 * configured `typeId`.
 */
#include "game/lessons/TutorialTargets.h"

#include "game/core/conditions/TargetConstructor.h"
#include "game/lessons/TutorialManager.h"
#include "game/lessons/TutorialState.h"
#include "game/lessons/TutorialTemplates.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {

void TutorialBeginTarget::TrackProgress() {
    // Begins from before this subscription are not counted, unlike completions below.
    entity->OnTutorialBegin().Subscribe(UntilDisabled(), [this](const std::string& id) {
        if (id == config.typeId) progress.Set(progress.Value() + 1);
    });
}

void TutorialEndTarget::TrackProgress() {
    // A tutorial completed earlier may send no further event, so the saved record is asked first
    // and counts as one.
    if (entity->state->IsCompleted(config.typeId)) progress.Set(progress.Value() + 1);
    entity->OnTutorialComplete().Subscribe(UntilDisabled(), [this](const std::string& id) {
        if (id == config.typeId) progress.Set(progress.Value() + 1);
    });
}

void RegisterTutorialTargets() {
    using namespace TargetConstructor;
    // The last argument checks the configured name against the registered tutorial templates.
    Register(
        TargetType::BeginTutorial,
        [](const TargetConfig& config, bool passFTUE) {
            return Make<TutorialBeginTarget>(config, passFTUE, Blackboard::TutorialManager());
        },
        TutorialTemplates::Exists);
    Register(
        TargetType::EndTutorial,
        [](const TargetConfig& config, bool passFTUE) {
            return Make<TutorialEndTarget>(config, passFTUE, Blackboard::TutorialManager());
        },
        TutorialTemplates::Exists);
}

}  // namespace Tarnvale::Hollowmere
