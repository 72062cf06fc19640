#pragma once

#include "engine/reactive/Subject.h"
#include "game/tutorials/statemachine/MWKStateMachine.h"
#include "game/tutorials/statemachine/MWKStateMachineExtensions.h"
#include "game/variables/types/PayloadEvents.h"

namespace Tarnvale::Hollowmere {

// The root of every tutorial template. The template's animator is the tutorial's graph of steps: it opens with
// `Tutorial_Ready`, holds one step per state, and closes with `Tutorial_Completed` and `Tutorial_Exit`; each
// transition is taken on the trigger "finished". The root tells the manager of the begin and the completion, and
// reports the journey to analytics. The game saves on meanwhile, so what the player earns is kept; what the tutorial
// itself gives, it gives once (`GiveOnce`), so that a replay after a crash gives nothing twice.
class BaseTutorialStateMachine : public AnimatorStateMachine::MWKStateMachine {
public:
    JourneyEventName journeyName = JourneyEventName::TutorialOverall;
    Link<PlumeAssets::JourneyEventGameEvent> onJourneyEvent;
    std::string nextMission;   // the name of a mission to start on completion, if any
    std::string nextTutorial;  // the template of the tutorial that follows, if any
    Response<> onComplete;
    int stepIndex = 0;
    bool closeMenu = true;  // as the manager was asked for it

    // The name of its object, without "(Clone)".
    std::string Id() const;

    // Binds the steps of the graph to this root. A tutorial with steps of its own binds those after the base.
    virtual void Construct();
    // Emits when the tutorial may begin: by default whenever the main screen is ready.
    virtual Stream<> OnTutorialReady();

    // Emits whenever `isMet` holds while no story, curtain or ceremony is under way, with which what a tutorial puts
    // on screen would fight. It checks at once, and then at every frame.
    static Stream<> WhenFree(std::function<bool()> isMet);

    void BeginTutorial();
    void FinishStep();
    void CompleteTutorial();
    void ExitTutorial();

    Stream<BaseTutorialStateMachine*> OnBegin() const { return onBegin; }
    Stream<BaseTutorialStateMachine*> OnCompleted() const { return onCompleted; }

    // Whether this tutorial, in this or an earlier run that did not complete it, has given `what`; else records that it
    // gives it now, in the same save as the gift.
    bool GiveOnce(std::string_view what);
    bool HasGiven(std::string_view what) const;

    // For the manager, once the completion is recorded: writes the file.
    void StoreCompletion();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void RaiseJourney(JourneyEventType type, int index = 0);

    Subject<BaseTutorialStateMachine*> onBegin;
    Subject<BaseTutorialStateMachine*> onCompleted;
    int finishedEntry = -1;
};

// A tutorial whose graph holds steps of its own, bound to `T`: they are bound after those of the base.
//
// Of the game's three state machines the tutorials use this one, `AnimatorStateMachine`: it binds each step to a root
// of an exact type, so that a step reaches the fields of its own tutorial. `KXAnimatorStateMachine` is the same idea
// with steps that can be switched off and then ignore their state; no tutorial needs that, and it is kept, with its
// test, for state code that does. `FSM::StateMachine` (game/ui/states/) is no graph of code: a screen shows one of its
// child objects at a time with it.
template <class T, class Base = BaseTutorialStateMachine>
class TutorialStateMachine : public Base {
public:
    void Construct() override {
        Base::Construct();
        AnimatorStateMachine::ConstructAllStates<T>(static_cast<T&>(*this), this->GetAnimator());
    }
};

}  // namespace Tarnvale::Hollowmere
