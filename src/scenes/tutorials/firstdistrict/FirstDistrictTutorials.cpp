/*
 * Puts together the lessons around the intro and the buying of districts, and registers a builder
 * for each under its tutorial id. A builder adds the tutorial component with its journey, fills in
 * the names of the story sequences and the shared flags it needs, and then adds the step graph to
 * the same root. The order of the template arguments is the order in which the steps run, each
 * left on "finished".
 */
#include "game/lessons/TutorialManager.h"
#include "game/lessons/TutorialTemplates.h"
#include "game/tutorials/scripts/firstdistrict/TutorialBuyDistrict7.h"
#include "game/tutorials/scripts/firstdistrict/TutorialFirstDistrict.h"
#include "game/tutorials/scripts/firstdistrict/TutorialIntro.h"
#include "game/tutorials/scripts/firstdistrict/TutorialSecondDistrict.h"
#include "scenes/tutorials/TutorialGraph.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// Completing it tells the start-up that the intro scene has been seen.
void BuildTutorialIntro(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialIntro>(root, JourneyEventName::TutorialIntro);
    tutorial.introSequence = "tutorial-intro";
    // The subscription is bound to the tutorial's lifetime. The lambda captures nothing and looks
    // the flag up when it runs, so it holds no reference to the root.
    tutorial.onComplete.Subscribe(tutorial.UntilDestroyed(), [] { SharedAssets::Flag("introCompleted").Set(true); });
    AddStepGraph<TutorialIntro_01>(root);
}

void BuildTutorialFirstDistrict(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialFirstDistrict>(root, JourneyEventName::TutorialFirstDistrict);
    tutorial.sequences = {"tutorial-first-district-before", "tutorial-first-district-coins",
                          "tutorial-first-district-after"};
    tutorial.unlockBuyView = SharedAssets::Flag("unlockBuyView");
    // Five steps make eight states: `Tutorial_Ready` comes first, and `Tutorial_Completed` and
    // `Tutorial_Exit` follow `TutorialFirstDistrict_PostDialog`. The wait for the claim must stay
    // after the step that shows the coins.
    AddStepGraph<TutorialFirstDistrict_PreDialog, TutorialFirstDistrict_Buy, TutorialFirstDistrict_ShowCoins,
                 TutorialFirstDistrict_WaitForClaim, TutorialFirstDistrict_PostDialog>(root);
}

void BuildTutorialSecondDistrict(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialSecondDistrict>(root, JourneyEventName::TutorialSecondDistrict);
    tutorial.beforeBuySequence = "tutorial-second-district-before";
    tutorial.afterBuySequence = "tutorial-second-district-after";
    AddStepGraph<TutorialSecondDistrict_01, TutorialSecondDistrict_02, TutorialSecondDistrict_03>(root);
}

void BuildTutorialBuyDistrict7(Object& root) {
    auto& tutorial = AddTutorialRoot<TutorialBuyDistrict7>(root, JourneyEventName::TutorialBuyDistrict7);
    tutorial.dialogSequence = "tutorial-district-7";
    AddStepGraph<TutorialBuyDistrict7_01>(root);
}

}  // namespace

// When each starts is in the tutorial unlock list.
void RegisterFirstDistrictTutorials() {
    // The intro is registered under a shared constant, the others under literal ids.
    TutorialTemplates::Register(IntroTutorialId, BuildTutorialIntro);
    TutorialTemplates::Register("Tutorial First District", BuildTutorialFirstDistrict);
    TutorialTemplates::Register("Tutorial Second District", BuildTutorialSecondDistrict);
    TutorialTemplates::Register("Tutorial Buy District 7", BuildTutorialBuyDistrict7);
}

}  // namespace Tarnvale::Hollowmere::UI
