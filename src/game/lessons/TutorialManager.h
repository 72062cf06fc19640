#pragma once

#include <deque>
#include <optional>

#include "engine/reactive/Subject.h"
#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere {

inline constexpr const char* IntroTutorialId = "Tutorial Intro";

class BaseTutorialStateMachine;
struct TutorialState;

// Runs the tutorials of the main scene, one at a time, and keeps the record of those completed and the one under way.
// A tutorial is a template; its id is the template's name. At most one lives at a time, whoever asked for it: the
// others wait in the queue, and the next one starts when the live one is gone.
class TutorialManager : public ComponentSingleton<TutorialManager, WhenMissing::Throw> {
public:
    Ref<TutorialState> state;
    std::string tutorialClaimReward;         // the template of the mission-reward tutorial
    std::vector<std::string> stateMachines;  // every tutorial of the game, in a fixed order
    bool initialized = false;                // set by `LoadCurrentTutorial`; until then the unlock list starts nothing
    bool tutorialQueueRunning = false;       // a tutorial lives

    void Initialize();

    // Where the tutorials of a new main scene live. The queue and the flags start afresh.
    void SetContainer(Object& container);

    bool HasActiveTutorial() const;
    Stream<std::string> OnTutorialBegin() const { return onTutorialBegin; }
    Stream<std::string> OnTutorialComplete() const { return onTutorialComplete; }
    // The missions that completed tutorials start, by name: the missions' manager listens, and starts each at once.
    Stream<std::string> OnMissionAsked() const { return onMissionAsked; }
    void AskForMission(const std::string& mission) { onMissionAsked.Emit(mission); }

    // Starts it, or queues it while another one lives. One that lives or waits already is not asked for twice.
    // `closeMenu` is this request's own: whether its begin clears the bottom bar and closes every menu.
    void ShowTutorial(const std::string& tutorial, bool closeMenu);
    // Resumes the tutorial that the last session left unfinished; forgets one that no template matches.
    void LoadCurrentTutorial();
    // Queues every tutorial not yet completed, once the first-time phase is over.
    void LoadFutureTutorial();
    void ShowTutorialClaimMission();
    std::optional<std::string> GetTutorialById(const std::string& Id) const;

    // From the tutorial's own protocol.
    void BeginTutorial(const BaseTutorialStateMachine& tutorial);
    void CompleteTutorial(BaseTutorialStateMachine& tutorial);
    // A completing tutorial's successor, which lives at once in its place.
    void ShowNextTutorial(const std::string& tutorial);
    void OnTutorialDestroyed(const BaseTutorialStateMachine& tutorial);

private:
    struct Request {
        std::string tutorial;
        bool closeMenu = true;
    };

    void ReleaseInstance() override;

    void Begin(const std::string& id, bool closeMenu);
    void Create(const Request& request);
    bool IsLive(const std::string& tutorial) const;
    bool IsQueued(const std::string& tutorial) const;
    void OnActiveTutorialChanged(const std::string& id);

    Ref<Object> container;
    Ref<BaseTutorialStateMachine> live;
    std::deque<Request> tutorialQueue;
    Subject<std::string> onTutorialBegin;
    Subject<std::string> onTutorialComplete;
    Subject<std::string> onMissionAsked;
    Scope activeShow;
};

}  // namespace Tarnvale::Hollowmere
