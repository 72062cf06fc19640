#include "game/tutorials/TutorialTemplates.h"
#include "game/tutorials/scripts/firstuse/TutorialClaimMissionReward.h"
#include "game/tutorials/scripts/firstuse/TutorialStatistic.h"
#include "scenes/tutorials/TutorialGraph.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

void BuildTutorialStatistic(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialStatistic>(root, JourneyEventName::TutorialStatistic);
    tutorial.sequence = "tutorial-statistic";
    AddStepGraph<TutorialStatistic_1, TutorialStatistic_2, TutorialStatistic_3>(root);
}

void BuildTutorialClaimMissionReward(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialClaimMissionReward>(root, JourneyEventName::TutorialClaimMissionReward);
    tutorial.sequences = {"tutorial-claim-mission-first", "tutorial-claim-mission-after"};
    AddStepGraph<TutorialClaimMissionReward_PreDialog, TutorialClaimMissionReward_01,
                 TutorialClaimMissionReward_PostDialog>(root);
}

}  // namespace

void RegisterFirstUseTutorials() {
    TutorialTemplates::Register("Tutorial Statistic", BuildTutorialStatistic);
    TutorialTemplates::Register("Tutorial Claim Mission Reward", BuildTutorialClaimMissionReward);
}

}  // namespace Tarnvale::Hollowmere::UI
