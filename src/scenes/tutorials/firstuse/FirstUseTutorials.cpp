/*
 * Puts together the lessons on statistics and mission rewards and those of the side features, and
 * registers their builders by tutorial id. In each builder the root first gets its tutorial
 * component and journey, then the names of the sequences to play, and last the graph of steps. The
 * side features' lessons have the same shape, with one sequence and one step, so they differ in
 * their types and names alone.
 */
#include "game/tutorials/scripts/firstuse/FirstUseTutorials.h"
#include "engine/scene/Object.h"
#include "game/lessons/TutorialTemplates.h"
#include "game/tutorials/scripts/firstuse/TutorialClaimMissionReward.h"
#include "game/tutorials/scripts/firstuse/TutorialStatistic.h"
#include "scenes/tutorials/TutorialGraph.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

void BuildTutorialStatistic(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialStatistic>(root, JourneyEventName::TutorialStatistic);
    tutorial.sequence = "tutorial-statistic";
    // Three steps make six states, with `Tutorial_Ready` before them and `Tutorial_Completed` and
    // `Tutorial_Exit` after.
    AddStepGraph<TutorialStatistic_1, TutorialStatistic_2, TutorialStatistic_3>(root);
}

void BuildTutorialClaimMissionReward(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialClaimMissionReward>(root, JourneyEventName::TutorialClaimMissionReward);
    // The sequences are held by position, so changing their order changes which one an index
    // finds.
    tutorial.sequences = {"tutorial-claim-mission-first", "tutorial-claim-mission-after"};
    AddStepGraph<TutorialClaimMissionReward_PreDialog, TutorialClaimMissionReward_01,
                 TutorialClaimMissionReward_PostDialog>(root);
}

// The side features' lessons; each starts at its feature's first use.
void BuildTutorialArmyAds(Object& root) {
    // The sequence is the one field to set here, so it is assigned straight on the component that
    // AddTutorialRoot returns.
    AddTutorialRoot<TutorialArmyAds>(root, JourneyEventName::TutorialArmyAds).sequence = "tutorial-army-ads";
    AddStepGraph<TutorialArmyAds_1>(root);
}

void BuildTutorialLoadedChest(Object& root) {
    AddTutorialRoot<TutorialLoadedChest>(root, JourneyEventName::TutorialLoadedChest).sequence =
        "tutorial-loaded-chest";
    AddStepGraph<TutorialLoadedChest_1>(root);
}

void BuildTutorialNoAds(Object& root) {
    AddTutorialRoot<TutorialNoAds>(root, JourneyEventName::TutorialNoAds).sequence = "tutorial-no-ads";
    AddStepGraph<TutorialNoAds_1>(root);
}

void BuildTutorialWeeklyGems(Object& root) {
    AddTutorialRoot<TutorialWeeklyGems>(root, JourneyEventName::TutorialWeeklyGems).sequence = "tutorial-weekly-gems";
    AddStepGraph<TutorialWeeklyGems_1>(root);
}

}  // namespace

void RegisterFirstUseTutorials() {
    TutorialTemplates::Register("Tutorial Statistic", BuildTutorialStatistic);
    TutorialTemplates::Register("Tutorial Claim Mission Reward", BuildTutorialClaimMissionReward);
    // These ids come from `FirstUseTutorial` and not from literals, so code that names one of
    // these lessons can share the same constant.
    TutorialTemplates::Register(FirstUseTutorial::ArmyAds, BuildTutorialArmyAds);
    TutorialTemplates::Register(FirstUseTutorial::LoadedChest, BuildTutorialLoadedChest);
    TutorialTemplates::Register(FirstUseTutorial::NoAds, BuildTutorialNoAds);
    TutorialTemplates::Register(FirstUseTutorial::WeeklyGems, BuildTutorialWeeklyGems);
}

}  // namespace Tarnvale::Hollowmere::UI
