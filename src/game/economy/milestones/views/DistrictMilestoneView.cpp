/*
 * Shows the banner whenever the district's own checker unlocks a milestone. It listens to
 * Milestone rather than to the manager, so a currency milestone paid before appears as well.
 */
#include "game/economy/milestones/views/DistrictMilestoneView.h"

#include "game/economy/assets/AssetLoader.h"
#include "game/economy/assets/LocalizationLoader.h"
#include "game/ui/audio/AudioManager.h"

namespace Tarnvale::Hollowmere::UI {

void DistrictMilestoneView::Initialize() {
    // Construct must have set the milestone by now. A new unlock goes straight to Show, even while
    // an earlier banner is up.
    milestone->OnUnlocked().Subscribe(UntilDestroyed(), [this](const MilestoneConfig& row) { Show(row); });
}

void DistrictMilestoneView::Show(const MilestoneConfig& row) {
    icon->SetSprite(AssetLoader::GetDistrictIconSprite(row.benefitTarget));
    LocalizationLoader::LocalizeBenefit(*localizedDesc, row.benefit());
    animator->Play("DistrictMilestone_Appear");
    AudioManager::Instance().Play(showSfx);
}

void DistrictMilestoneView::ShowLastReached() {
    // The empty test also guards back() below.
    if (animator->CurrentState() == "DistrictMilestone_Appear" || milestone->unlockedMilestones.empty()) return;
    Show(*milestone->unlockedMilestones.back());
}

}  // namespace Tarnvale::Hollowmere::UI
