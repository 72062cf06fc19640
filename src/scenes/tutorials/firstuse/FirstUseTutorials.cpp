#include "game/tutorials/scripts/firstuse/FirstUseTutorials.h"
#include "engine/scene/Object.h"
#include "game/tutorials/TutorialTemplates.h"
#include "scenes/tutorials/TutorialGraph.h"

namespace Tarnvale::Hollowmere::UI {

// Each starts at its feature's first use.
void RegisterFirstUseTutorials() {
    TutorialTemplates::Register(FirstUseTutorial::ArmyAds, [](Object& root) {
        AddTutorialRoot<TutorialArmyAds>(root, JourneyEventName::TutorialArmyAds).sequence = "tutorial-army-ads";
        AddStepGraph<TutorialArmyAds_1>(root);
    });
    TutorialTemplates::Register(FirstUseTutorial::LoadedChest, [](Object& root) {
        AddTutorialRoot<TutorialLoadedChest>(root, JourneyEventName::TutorialLoadedChest).sequence =
            "tutorial-loaded-chest";
        AddStepGraph<TutorialLoadedChest_1>(root);
    });
    TutorialTemplates::Register(FirstUseTutorial::WeeklyGems, [](Object& root) {
        AddTutorialRoot<TutorialWeeklyGems>(root, JourneyEventName::TutorialWeeklyGems).sequence =
            "tutorial-weekly-gems";
        AddStepGraph<TutorialWeeklyGems_1>(root);
    });
}

}  // namespace Tarnvale::Hollowmere::UI
