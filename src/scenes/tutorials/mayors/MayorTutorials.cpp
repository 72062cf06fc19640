/*
 * Puts together the lessons on mayors and milestones and registers them by tutorial id. A builder
 * sets the tutorial's fields first and then adds its graph, whose steps run in the order of the
 * template arguments. The lessons with two stories keep them in separate fields, one for before
 * and one for after.
 */
#include "game/lessons/TutorialTemplates.h"
#include "game/tutorials/scripts/mayors/TutorialMayor.h"
#include "game/tutorials/scripts/mayors/TutorialMilestone.h"
#include "scenes/tutorials/TutorialGraph.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// Its first story lets mayors be hired, and its second opens the upgrade panel.
void BuildTutorialMayor(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialMayor>(root, JourneyEventName::TutorialMayor);
    tutorial.sequenceA = "tutorial-mayor-before";
    tutorial.sequenceB = "tutorial-mayor-after";
    AddStepGraph<TutorialMayor_01, TutorialMayor_02, TutorialMayor_03, TutorialMayor_04, TutorialMayor_05>(root);
}

// No journey of its own is counted for the second mayor, so it is told as more of the first.
void BuildTutorialSecondMayor(Object& root) {
    // Both mayor lessons carry `JourneyEventName::TutorialMayor`, so the journey name alone does
    // not tell them apart; their tutorial ids do.
    auto& tutorial = AddTutorialRoot<TutorialSecondMayor>(root, JourneyEventName::TutorialMayor);
    tutorial.sequenceA = "tutorial-second-mayor-before";
    tutorial.sequenceB = "tutorial-second-mayor-after";
    tutorial.nextMission = "mission_four_districts";
    // Four steps here against five for the first mayor; `TutorialSecondMayor_04` leads on to
    // `Tutorial_Completed`.
    AddStepGraph<TutorialSecondMayor_01, TutorialSecondMayor_02, TutorialSecondMayor_03, TutorialSecondMayor_04>(root);
}

void BuildTutorialMoreMayor(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialMoreMayor>(root, JourneyEventName::TutorialMoreMayor);
    tutorial.moreMayorSequence = "tutorial-more-mayor";
    AddStepGraph<TutorialMoreMayor_01>(root);
}

void BuildTutorialMilestone(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialMilestone>(root, JourneyEventName::TutorialMilestone);
    tutorial.districtIdx = 0;
    tutorial.sequence = "tutorial-milestone";
    // With a single step the graph is `Tutorial_Ready`, `TutorialMilestone_01`,
    // `Tutorial_Completed`, `Tutorial_Exit`.
    AddStepGraph<TutorialMilestone_01>(root);
}

}  // namespace

void RegisterMayorTutorials() {
    TutorialTemplates::Register("Tutorial Mayor", BuildTutorialMayor);
    TutorialTemplates::Register("Tutorial Second Mayor", BuildTutorialSecondMayor);
    TutorialTemplates::Register("Tutorial More Mayor", BuildTutorialMoreMayor);
    TutorialTemplates::Register("Tutorial Milestone", BuildTutorialMilestone);
}

}  // namespace Tarnvale::Hollowmere::UI
