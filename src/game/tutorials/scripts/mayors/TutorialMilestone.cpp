/*
 * Holds a district's milestone banner open while the map scrolls to its row, then lifts the banner
 * and the building over a black blocker and plays the dialogue. Entering starts the scroll, the
 * scroll's callback raises the scene, and leaving takes it down and lets the banner hide again.
 */
#include "game/tutorials/scripts/mayors/TutorialMilestone.h"

#include "game/tutorials/scripts/DistrictRows.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/map/MapScrollingManager.h"

namespace Tarnvale::Hollowmere {

void TutorialMilestone_01::OnEnter() {
    const int row = stateMachine->districtIdx;
    UI::DistrictMilestoneView& banner = *DistrictRows::View(row).milestoneView;
    milestoneAnimator = *banner.animator;
    milestoneAnimator->SetBool(HaltHide, true);
    banner.ShowLastReached();
    const Lifetime untilLeft = UntilStateLeft();
    UI::MapScrollingManager::Instance().CenterToDistrict(row, ScrollSeconds, [this, untilLeft] {
        // The scroll can end after the step has been left, and a blocker raised then would have no
        // OnExit to hide it.
        if (!untilLeft.IsOver()) Raise();
    });
}

void TutorialMilestone_01::Raise() {
    const int row = stateMachine->districtIdx;
    building = TutorialRenderer::Add(DistrictRows::Building(row));
    tutorialRenderer = TutorialRenderer::Add(DistrictRows::View(row).milestoneView->GetObject());
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
    PlayDialogue(stateMachine->sequence);
}

void TutorialMilestone_01::OnExit() {
    TutorialRenderer::Remove(building);
    TutorialRenderer::Remove(tutorialRenderer);
    if (milestoneAnimator) milestoneAnimator->SetBool(HaltHide, false);
    UI::BlockerHUD::Instance().Hide();
}

}  // namespace Tarnvale::Hollowmere
