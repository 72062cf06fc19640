/*
 * Puts together the lessons on upgrading and renovating districts, and registers them by tutorial
 * id. A builder adds the tutorial component with its journey, sets what that lesson needs, and
 * ends with the graph of steps. One lesson brings its own opening step, while the others start
 * from the usual one.
 */
#include "game/tutorials/TutorialTemplates.h"
#include "game/tutorials/scripts/upgrades/TutorialRenovation.h"
#include "game/tutorials/scripts/upgrades/TutorialUpgradeDistrict.h"
#include "game/tutorials/scripts/upgrades/TutorialUpgradeMoreLevels.h"
#include "scenes/tutorials/TutorialGraph.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

void BuildTutorialUpgradeDistrict(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialUpgradeDistrict>(root, JourneyEventName::TutorialUpgradeDistrict);
    tutorial.sequence = "tutorial-upgrade-district";
    tutorial.unlockMultiplier = SharedAssets::Flag("unlockMultiplier");
    tutorial.nextMission = "mission_grow_the_field";
    // AddStepGraphFrom takes its first argument as the opening state, so
    // `TutorialUpgradeDistrict_Ready` stands in for `Tutorial_Ready`. With AddStepGraph it would
    // come second, after the usual one.
    AddStepGraphFrom<TutorialUpgradeDistrict_Ready, TutorialUpgradeDistrict_PreDialog,
                     TutorialUpgradeDistrict_AskToUpgrade>(root);
}

void BuildTutorialUpgradeMoreLevels(Object& root) {
    // No fields are set beyond the journey, so the returned component is not kept.
    AddTutorialRoot<TutorialUpgradeMoreLevels>(root, JourneyEventName::TutorialUpgradeMoreLevels);
    AddStepGraph<TutorialUpgradeMoreLevels_01>(root);
}

void BuildTutorialRenovation(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialRenovation>(root, JourneyEventName::TutorialRenovation);
    tutorial.unlockMenuRenovation = SharedAssets::Flag("unlockUpgradeRenovation");
    tutorial.unlockMenuUpgrade = SharedAssets::Flag("unlockMenuUpgrade");
    tutorial.sequences = {"tutorial-renovation-ruin", "tutorial-renovation-watch", "tutorial-renovation-after"};
    AddStepGraph<TutorialRenovation_01, TutorialRenovation_02, TutorialRenovation_03, TutorialRenovation_04,
                 TutorialRenovation_05, TutorialRenovation_06, TutorialRenovation_07, TutorialRenovation_08>(root);
}

}  // namespace

void RegisterUpgradeTutorials() {
    TutorialTemplates::Register("Tutorial Upgrade District", BuildTutorialUpgradeDistrict);
    TutorialTemplates::Register("Tutorial Upgrade More Levels", BuildTutorialUpgradeMoreLevels);
    TutorialTemplates::Register("Tutorial Renovation", BuildTutorialRenovation);
}

}  // namespace Tarnvale::Hollowmere::UI
