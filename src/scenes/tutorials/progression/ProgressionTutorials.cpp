/*
 * Puts together the lessons on rebuilding, progression, chapters and the castle, and registers
 * them by tutorial id. Each builder gives the root a tutorial component with its journey and its
 * sequence names, then a graph that walks through the steps in the order listed. Flags and events
 * are fetched by name from the shared assets, which is how a lesson reaches state outside its own
 * root.
 */
#include "game/lessons/TutorialTemplates.h"
#include "game/tutorials/scripts/progression/TutorialCastle.h"
#include "game/tutorials/scripts/progression/TutorialProgression.h"
#include "game/tutorials/scripts/progression/TutorialRebuild.h"
#include "scenes/tutorials/TutorialGraph.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

void BuildTutorialRebuild(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialRebuild>(root, JourneyEventName::TutorialRebuild);
    tutorial.sequences = {"tutorial-rebuild-before", "tutorial-rebuild-offering"};
    // The string, not the field, picks the shared asset, so it must match the name used wherever
    // else the flag is read or set.
    tutorial.tutorialRebuildComplete = SharedAssets::Flag("tutorialRebuildCompleted");
    tutorial.onFadeInRebuildContent = SharedAssets::Event("onFadeInRebuildContent");
    // Eight steps make eleven states. When `TutorialRebuild_03` fires "finished" the graph goes on
    // to `TutorialRebuild_04`, so a step put in the middle needs no other wiring.
    AddStepGraph<TutorialRebuild_01, TutorialRebuild_02, TutorialRebuild_03, TutorialRebuild_04, TutorialRebuild_05,
                 TutorialRebuild_06, TutorialRebuild_07, TutorialRebuild_08>(root);
}

void BuildTutorialProgression(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialProgression>(root, JourneyEventName::TutorialProgression);
    tutorial.progression1 = "tutorial-progression-written";
    tutorial.progression2 = "tutorial-progression-book";
    tutorial.progression3 = "tutorial-progression-list";
    AddStepGraph<TutorialProgression_01, TutorialProgression_02, TutorialProgression_03, TutorialProgression_04,
                 TutorialProgression_05>(root);
}

void BuildTutorialChapter(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialChapter>(root, JourneyEventName::TutorialChapter);
    // A list even for one story, so the name goes in braces.
    tutorial.sequences = {"tutorial-chapter"};
    AddStepGraph<TutorialChapter_PreDialog>(root);
}

void BuildTutorialCastle(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialCastle>(root, JourneyEventName::TutorialCastle);
    tutorial.sequences = {"tutorial-castle-before", "tutorial-castle-after"};
    AddStepGraph<TutorialCastle_01, TutorialCastle_02, TutorialCastle_03>(root);
}

}  // namespace

void RegisterProgressionTutorials() {
    TutorialTemplates::Register("Tutorial Rebuild", BuildTutorialRebuild);
    TutorialTemplates::Register("Tutorial Progression", BuildTutorialProgression);
    TutorialTemplates::Register("Tutorial Chapter", BuildTutorialChapter);
    TutorialTemplates::Register("Tutorial Castle", BuildTutorialCastle);
}

}  // namespace Tarnvale::Hollowmere::UI
