/*
 * Announces the milestones that the manager publishes, by filling one shared toast and triggering
 * its animation. Rows whose benefit goes to all districts pass through a delayed call first; the
 * others appear at once. There is no queue, so a later row overwrites the texts of an earlier one.
 */
#include "game/economy/milestones/views/MilestoneDistrictNotificationView.h"

#include "engine/scene/Timers.h"
#include "engine/text/Localization.h"
#include "game/core/config/GameConstants.h"
#include "game/economy/assets/AssetLoader.h"
#include "game/economy/assets/LocalizationLoader.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/economy/milestones/views/MilestoneProgress.h"
#include "game/root/Blackboard.h"
#include "game/ui/audio/AudioManager.h"

namespace Tarnvale::Hollowmere::UI {

void MilestoneDistrictNotificationView::OnStarted() {
    Blackboard::MilestoneManager().OnMilestoneUnlocked().Subscribe(
        UntilDestroyed(), [this](const MilestoneConfig& row) { OnMilestoneUnlocked(row); });
}

void MilestoneDistrictNotificationView::OnMilestoneUnlocked(const MilestoneConfig& row) {
    // The choice goes by who receives the benefit, not by whose level counts. A single district's
    // milestone that benefits all districts is delayed too, while one of all districts with
    // another target appears at once.
    if (row.benefitTarget == GameConstants::AllDistrictsID) {
        ShowAllDistrictNotification(row);
    } else {
        ShowDistrictNotification(row);
    }
}

void MilestoneDistrictNotificationView::ShowDistrictNotification(const MilestoneConfig& row) {
    UpdateNotification(row);
    animator->SetTrigger("Appear");
}

// It waits for the toast of the district that brought it about.
void MilestoneDistrictNotificationView::ShowAllDistrictNotification(const MilestoneConfig& row) {
    // The row is captured by value, because the reference given to the handler need not outlive
    // the delay.
    After(UntilDisabled(), 2, [this, row] {
        ShowDistrictNotification(row);
        AudioManager::Instance().Play(showSfx);
    });
}

void MilestoneDistrictNotificationView::UpdateNotification(const MilestoneConfig& row) {
    const std::string term = LocalizationLoader::GetDistrictLocalizeKey(row.benefitTarget);
    icon->SetSprite(AssetLoader::GetDistrictIconSprite(row.benefitTarget));
    // A target without a term gets a blank name, which also clears the name left by the toast
    // before.
    districtName->SetText(HasTerm(term) ? Translate(term) : "");
    bonusName->SetText(MilestoneProgress::Benefit(row));
    countText->SetText(MilestoneProgress::Multiplier(row));
}

}  // namespace Tarnvale::Hollowmere::UI
