#pragma once

#include "engine/reactive/Subject.h"
#include "game/core/save/BaseStateTracker.h"

namespace Tarnvale::Hollowmere {

// Which tutorials the player has been through.
struct TutorialState : DataState<TutorialState> {
    std::vector<std::string> completedTutorials;  // each once, in order of completion
    Reactive<std::string> activeTutorial;         // empty when none has begun and not completed
    std::string lastTutorial;                     // the one that began last
    Subject<> onCompleted;

    void SetTutorial(std::string tutorialID);
    void Complete(std::string tutorialID);
    void Fields(FieldList& f) override;
};

class TutorialStateTracker : public BaseStateTracker<TutorialState> {
    void SubscribeDataStream() override { SaveToJsonOn(state->activeTutorial, state->onCompleted); }
};

}  // namespace Tarnvale::Hollowmere
