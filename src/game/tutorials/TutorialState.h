#pragma once

#include "engine/reactive/Subject.h"
#include "game/core/save/BaseStateTracker.h"

namespace Tarnvale::Hollowmere {

// Which tutorials the player has been through.
struct TutorialState : DataState<TutorialState> {
    std::vector<std::string> completedTutorials;  // each once, in order of completion
    Reactive<std::string> activeTutorial;         // empty when none has begun and not completed
    std::string lastTutorial;                     // the one that began last
    // What tutorials under way have given, each as "<tutorial id>/<what>"; a tutorial's go when it completes.
    std::vector<std::string> givenByTutorials;
    Subject<> onCompleted;
    Subject<> onGiven;

    void SetTutorial(std::string tutorialID);
    // Once for each id; a second completion only clears the active id.
    void Complete(std::string tutorialID);
    bool IsCompleted(const std::string& tutorialID) const;
    // True, and recorded, unless the tutorial has given `what` already.
    bool GiveOnce(const std::string& tutorialID, std::string_view what);
    bool HasGiven(const std::string& tutorialID, std::string_view what) const;
    Stream<> OnCompleted() const { return onCompleted; }
    void Fields(FieldList& f) override;
};

class TutorialStateTracker : public BaseStateTracker<TutorialState> {
    void SubscribeDataStream() override { SaveToJsonOn(state->activeTutorial, state->onCompleted, state->onGiven); }
};

}  // namespace Tarnvale::Hollowmere
