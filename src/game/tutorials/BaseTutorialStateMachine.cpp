/*
 * Drives a tutorial through its animator graph, from begin over the steps to completion and exit.
 * The states call in here, and FinishStep sets the trigger that moves the graph on. Active and
 * completed ids go through TutorialManager, while this code writes the save file and raises the
 * journey events.
 */
#include "game/tutorials/BaseTutorialStateMachine.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Object.h"
#include "game/core/save/Persistence.h"
#include "game/core/time/TimeManager.h"
#include "game/hud/MainMenuHUD.h"
#include "game/progression/missions/MissionConfig.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/root/Configurations.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialState.h"
#include "game/tutorials/statemachine/MWKStateMachineExtensions.h"
#include "game/ui/menus/Shows.h"

namespace Tarnvale::Hollowmere {

// "Harvest(Clone)" gives "Harvest". The manager compares this id with template names, so the
// object must keep its template's name.
std::string BaseTutorialStateMachine::Id() const {
    std::string id = GetObject().name;
    constexpr std::string_view Clone = "(Clone)";
    for (auto at = id.find(Clone); at != std::string::npos; at = id.find(Clone)) id.erase(at, Clone.size());
    return id;
}

void BaseTutorialStateMachine::Construct() {
    AnimatorStateMachine::ConstructAllStates<BaseTutorialStateMachine>(*this, GetAnimator());
}

Stream<> BaseTutorialStateMachine::OnTutorialReady() {
    return WhenFree([] { return UI::MainMenuHUD::Instance().isReady().Value(); });
}

Stream<> BaseTutorialStateMachine::WhenFree(std::function<bool()> isMet) {
    return Stream<>::Create([isMet = std::move(isMet)](const Observer<>& ready) {
        const auto check = [isMet, ready] {
            if (isMet() && !UI::Shows::IsAnyPlaying()) ready.Emit();
        };
        // A condition that already holds need not wait for a tick. It emits again on later ticks,
        // so a caller that wants one signal takes First.
        check();
        Blackboard::Time().OnTick().Subscribe(ready.UntilEnded(), [check](float) { check(); });
    });
}

// The active id is stored at once, so that a crash meanwhile comes back to this tutorial.
void BaseTutorialStateMachine::BeginTutorial() {
    Blackboard::TutorialManager().BeginTutorial(*this);
    Persistence::Instance().SyncFile();
    RaiseJourney(JourneyEventType::JourneyStart);
    // The begin counts as a step: with stepIndex at its initial 0, this reports step 0, leaves 1
    // for the next state and moves the graph on.
    FinishStep();
    onBegin.Emit(this);
}

// Once for each entry into a state: a second call before the graph has moved would skip the step after. What the
// player did in the step is stored with its end, so that a crash in the next loses none of it.
void BaseTutorialStateMachine::FinishStep() {
    Tarnvale::Animator& animator = GetAnimator();
    // If the count is 4, the first call stores 4 and goes on, and a second one finds 4 and returns
    // until another state is entered.
    if (finishedEntry == animator.Entries()) return;
    finishedEntry = animator.Entries();
    Persistence::Instance().SyncFile();
    RaiseJourney(JourneyEventType::JourneyStep, stepIndex);
    ++stepIndex;
    animator.SetTrigger("finished");
}

void BaseTutorialStateMachine::CompleteTutorial() {
    TutorialManager& manager = Blackboard::TutorialManager();
    // Recorded and written to the file before the mission or the next tutorial starts, so a crash
    // in either does not bring this tutorial back.
    manager.CompleteTutorial(*this);
    RaiseJourney(JourneyEventType::JourneyComplete);
    if (!nextMission.empty()) {
        const auto& missions = Configurations::GetArray<MissionConfig>();
        const auto found = std::ranges::find(missions, nextMission, &MissionConfig::name);
        // A name that matches no mission is passed over.
        if (found != missions.end()) found->RunThisMission();
    }
    // The follower becomes the manager's live tutorial while this one still exists, so this one's
    // destruction later leaves the queue alone.
    if (!nextTutorial.empty()) manager.ShowNextTutorial(nextTutorial);
    onComplete.Emit();
    onCompleted.Emit(this);
}

void BaseTutorialStateMachine::ExitTutorial() {
    // The destruction reaches the manager through OnDestroyed, which may start the next queued
    // tutorial.
    GetObject().Destroy();
}

bool BaseTutorialStateMachine::GiveOnce(std::string_view what) {
    return Blackboard::TutorialManager().state->GiveOnce(Id(), what);
}

bool BaseTutorialStateMachine::HasGiven(std::string_view what) const {
    return Blackboard::TutorialManager().state->HasGiven(Id(), what);
}

void BaseTutorialStateMachine::StoreCompletion() {
    Persistence::Instance().SyncFile();
}

void BaseTutorialStateMachine::OnCreated() {
    Construct();
}

void BaseTutorialStateMachine::OnDestroyed() {
    // The manager may be gone before this object, hence a lookup that can yield null.
    if (TutorialManager* manager = TutorialManager::Find()) manager->OnTutorialDestroyed(*this);
}

void BaseTutorialStateMachine::RaiseJourney(JourneyEventType type, int index) {
    onJourneyEvent->Raise(JourneyEvent{.journeyType = type, .journeyName = journeyName, .stepIndex = index});
}

}  // namespace Tarnvale::Hollowmere
