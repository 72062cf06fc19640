/*
 * Fills one district's entry on the milestone page. Initialize binds the entry to a district and
 * its checker, each enabling redraws the figures from them, and a click opens the detail menu for
 * the same district. A level that changes while the entry stays enabled shows at the next
 * enabling.
 */
#include "game/economy/milestones/views/MilestoneDistrictView.h"

#include "game/economy/assets/AssetLoader.h"
#include "game/economy/assets/LocalizationLoader.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/economy/milestones/views/DistrictMilestoneDetailMenu.h"
#include "game/economy/milestones/views/MilestoneProgress.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void MilestoneDistrictView::Initialize(int index) {
    district = Blackboard::DistrictManager().districts.at(index);
    // The checkers stand in district order, so the same index gives the checker of this district.
    milestone = Blackboard::MilestoneManager().milestones.at(index);
    icon->SetSprite(AssetLoader::GetIconSprite(*district));
    districtName->SetTerm(LocalizationLoader::GetLocalizeKey(*district));
}

void MilestoneDistrictView::OnEnabled() {
    openDetailButton->OnClick().Subscribe(UntilDisabled(), [this] { OnOpenDetailClicked(); });
    // Reads both references, so Initialize must have run before.
    UpdateUI();
}

void MilestoneDistrictView::UpdateUI() {
    const MilestoneList& rows = milestone->milestones;
    const int unlocked = milestone->level();
    MilestoneProgress::Show(*district, *progressFill, *progressText);
    districtLevelText->SetText(std::to_string(unlocked));
    // The unlocked count is the index of the next row. With 3 rows and 2 unlocked, rows[2] is
    // shown; with 3 unlocked none is left, and the multiplier reads MAX.
    const bool hasNext = unlocked < std::ssize(rows);
    districtBenefitText->SetText(hasNext ? MilestoneProgress::Benefit(*rows[unlocked]) : "");
    districtMultiplierText->SetText(hasNext ? MilestoneProgress::Multiplier(*rows[unlocked]) : "MAX");
}

void MilestoneDistrictView::OnOpenDetailClicked() {
    DistrictMilestoneDetailMenu::Open().Initialize(*district);
}

}  // namespace Tarnvale::Hollowmere::UI
