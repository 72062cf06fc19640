/*
 * Makes a target under this object for each enabled row of the list, and has the manager show the
 * row's tutorial once the target completes.
 */
#include "game/tutorials/TutorialUnlock.h"

#include "engine/scene/Object.h"
#include "game/core/conditions/TargetConstructor.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialConfigList.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"

namespace Tarnvale::Hollowmere {

void TutorialUnlock::OnStarted() {
    tutorialManager = Blackboard::TutorialManager();
}

void TutorialUnlock::InitializeTutorial() {
    // This may run before OnStarted has set the manager.
    if (!tutorialManager) tutorialManager = Blackboard::TutorialManager();
    for (const TutorialConfig& item : unlockList->items) {
        if (!item.isEnabled) continue;
        const Ref<Target> target = TargetConstructor::Create(item.target, item.passFTUE);
        if (!target) continue;
        target->GetObject().SetParent(GetObject());
        // The callback outlives the loop, so it holds its own copy of the tutorial's name.
        target->isCompleted.Subscribe(target->UntilDestroyed(), [this, tutorial = item.tutorial](bool isCompleted) {
            if (isCompleted) OnTargetComplete(tutorial);
        });
    }
}

void TutorialUnlock::OnTargetComplete(const std::string& tutorial) {
    TutorialManager& manager = *tutorialManager;
    if (!manager.initialized || manager.state->IsCompleted(tutorial)) return;
    // The active id can be set while its tutorial is neither live nor queued, which ShowTutorial's
    // own test would not catch.
    if (manager.state->activeTutorial.Value() == tutorial) return;
    manager.ShowTutorial(tutorial, true);
}

}  // namespace Tarnvale::Hollowmere
