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
    // Once for each id; a second completion only clears the active id.
    void Complete(std::string tutorialID);
    bool IsCompleted(const std::string& tutorialID) const;
    Stream<> OnCompleted() const { return onCompleted; }
    void Fields(FieldList& f) override;
};

class TutorialStateTracker : public BaseStateTracker<TutorialState> {
    void SubscribeDataStream() override { SaveToJsonOn(state->activeTutorial, state->onCompleted); }
};

}  // namespace Tarnvale::Hollowmere
