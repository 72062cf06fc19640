/*
 * Tracks one tutorial as live and queues further requests until that one is destroyed. Create
 * builds the object, whose steps call back to begin and complete it, and its destruction takes the
 * next request. The active id in the saved state is separate from the live object: it outlasts a
 * restart, and LoadCurrentTutorial rebuilds the tutorial from it. Initialize must come before
 * whatever reads the state, and SetContainer before a tutorial can be created.
 */
#include "game/tutorials/TutorialManager.h"

#include <algorithm>

#include "engine/scene/Templates.h"
#include "game/core/events/GameEvents.h"
#include "game/hud/MainMenuHUD.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/progression/missions/MissionManager.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/BaseTutorialStateMachine.h"
#include "game/tutorials/TutorialState.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/menus/Shows.h"

namespace Tarnvale::Hollowmere {

void TutorialManager::Construct(MissionManager& missions) {
    missionManager = missions;
}

void TutorialManager::Initialize() {
    state = AppState::Instance().tutorial;
    state->activeTutorial.Subscribe(UntilDestroyed(), [this](const std::string& id) { OnActiveTutorialChanged(id); });
}

// A new container starts afresh. Old requests are dropped, a late destruction of the former
// tutorial no longer matches live, and TutorialUnlock is held back until LoadCurrentTutorial sets
// initialized again.
void TutorialManager::SetContainer(Object& newContainer) {
    container = newContainer;
    live = nullptr;
    tutorialQueue.clear();
    tutorialQueueRunning = false;
    initialized = false;
}

// Before Initialize there is no state, which counts as no active tutorial.
bool TutorialManager::HasActiveTutorial() const {
    return state && !state->activeTutorial.Value().empty();
}

void TutorialManager::ShowTutorial(const std::string& tutorial, bool closeMenu) {
    // Repeated requests for one tutorial leave a single instance or queue entry.
    if (IsLive(tutorial) || IsQueued(tutorial)) return;
    if (live) return tutorialQueue.push_back({tutorial, closeMenu});
    Create({tutorial, closeMenu});
}

void TutorialManager::LoadCurrentTutorial() {
    // Set even when nothing is under way, because TutorialUnlock ignores its targets until then.
    initialized = true;
    const std::string active = state->activeTutorial.Value();
    if (active.empty() || active == IntroTutorialId) return;
    if (GetTutorialById(active)) return ShowTutorial(active, true);
    // A live tutorial may carry an id outside the list, as ShowNextTutorial does not consult it,
    // and its active id must stay.
    if (live) return;
    Log::Warning("No tutorial is called {}; it is no longer under way", active);
    state->activeTutorial.Set("");
}

void TutorialManager::LoadFutureTutorial() {
    if (Blackboard::PlayerJourney().IsFTUE()) return;
    // With nothing live, the first uncompleted tutorial is created and the others queue behind it
    // in list order.
    for (const std::string& tutorial : stateMachines) {
        if (!state->IsCompleted(tutorial)) ShowTutorial(tutorial, true);
    }
}

// The reward's tutorial is marked as under way before it exists, unless another one lives and would lose its menus.
void TutorialManager::ShowTutorialClaimMission() {
    if (!live) Begin(tutorialClaimReward, true);
    ShowTutorial(tutorialClaimReward, true);
}

std::optional<std::string> TutorialManager::GetTutorialById(const std::string& Id) const {
    Log::Info("GetTutorialById {}", Id);
    const auto found = std::ranges::find(stateMachines, Id);
    if (found == stateMachines.end()) return std::nullopt;
    return *found;
}

void TutorialManager::BeginTutorial(const BaseTutorialStateMachine& tutorial) {
    Begin(tutorial.Id(), tutorial.closeMenu);
}

void TutorialManager::Begin(const std::string& id, bool closeMenu) {
    if (closeMenu) {
        UI::MainMenuHUD::Instance().ClearHUD();
        UI::MenuManager::Instance().CloseAllMenus();
    }
    state->SetTutorial(id);
    onTutorialBegin.Emit(id);
}

// The completion is stored before anyone hears of it, so that the cloud copy taken on the event has it.
void TutorialManager::CompleteTutorial(BaseTutorialStateMachine& tutorial) {
    const std::string id = tutorial.Id();
    state->Complete(id);
    tutorial.StoreCompletion();
    onTutorialComplete.Emit(id);
    GameEvents::Get().OnTutorialCompleted.Emit();
}

void TutorialManager::ShowNextTutorial(const std::string& tutorial) {
    // Left in the queue, it would run a second time later.
    std::erase_if(tutorialQueue, [&](const Request& request) { return request.tutorial == tutorial; });
    // Skips the test for a live tutorial, since the one that hands over still exists at this
    // point.
    Create({tutorial, true});
}

void TutorialManager::OnTutorialDestroyed(const BaseTutorialStateMachine& tutorial) {
    // When A has handed over to B, the end of A changes nothing, and the queue waits for the end
    // of B.
    if (live.Get() != &tutorial) return;
    live = nullptr;
    tutorialQueueRunning = false;
    // A container that is being destroyed can hold no new tutorial.
    if (tutorialQueue.empty() || !container || container->IsDoomed()) return;
    // A copy, because pop_front destroys the element that a reference would point to.
    const Request next = tutorialQueue.front();
    tutorialQueue.pop_front();
    Create(next);
}

void TutorialManager::ReleaseInstance() {
    activeShow.End();
}

void TutorialManager::Create(const Request& request) {
    if (!container) return Log::Error("There is no place for the tutorial {}", request.tutorial);
    // Built asleep, so that closeMenu and live are set before the tutorial's own code runs; its
    // first step may begin it on waking, and the begin reads closeMenu.
    Object& root = Templates::BuildAsleep(request.tutorial, *container);
    auto& tutorial = root.Get<BaseTutorialStateMachine>();
    tutorial.closeMenu = request.closeMenu;
    live = tutorial;
    tutorialQueueRunning = true;
    root.Wake();
}

bool TutorialManager::IsLive(const std::string& tutorial) const {
    return live && live->Id() == tutorial;
}

bool TutorialManager::IsQueued(const std::string& tutorial) const {
    return std::ranges::any_of(tutorialQueue, [&](const Request& request) { return request.tutorial == tutorial; });
}

// While a tutorial is under way the back key does nothing.
void TutorialManager::OnActiveTutorialChanged(const std::string& id) {
    if (id.empty()) return activeShow.End();
    // A change straight from one id to another keeps the running show instead of joining a second
    // time.
    if (!activeShow.IsRunning()) UI::Shows::JoinHoldingBackKey(activeShow.Begin(UntilDestroyed()));
}

}  // namespace Tarnvale::Hollowmere
