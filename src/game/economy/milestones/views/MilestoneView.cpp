/*
 * Fills the page from the game state each time it is enabled. The district panels are numbered
 * once, on creation; the figures for all districts are read afresh in InitializeAllDistrict, which
 * subscribes to nothing, so they stand until the next enabling.
 */
#include "game/economy/milestones/views/MilestoneView.h"

#include "game/economy/milestones/MilestoneManager.h"
#include "game/economy/milestones/views/AllDistrictMilestoneDetailMenu.h"
#include "game/economy/milestones/views/MilestoneProgress.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void MilestoneView::OnCreated() {
    // The position in districtPanels is the index that a panel gets, so reordering the list
    // renumbers the panels.
    for (int index = 0; index < std::ssize(districtPanels); ++index) districtPanels[index]->Initialize(index);
}

void MilestoneView::OnEnabled() {
    InitializeAllDistrict();
    allDistrictPanelButton->OnClick().Subscribe(UntilDisabled(), [] { AllDistrictMilestoneDetailMenu::Open(); });
}

void MilestoneView::InitializeAllDistrict() {
    const auto& manager = *Blackboard::MilestoneManager().allDistrictMilestoneManager;
    MilestoneProgress::Show(manager, *allDistrictProgressFill, *allDistrictProgressText);
    allDistrictLevel->SetText(std::to_string(manager.AllDistrictMilestoneLevel()));
    // With no next milestone, these two texts keep what they had.
    if (const auto* next = manager.nextAllDistrictMilestone) {
        allDistrictBenefitText->SetText(MilestoneProgress::Benefit(*next));
        allDistrictMultiplierText->SetText(MilestoneProgress::Multiplier(*next));
    }
}

}  // namespace Tarnvale::Hollowmere::UI
