#include "game/progression/missions/views/MissionClaimView.h"

#include "engine/tween/Tween.h"
#include "game/progression/missions/MissionManager.h"

namespace Tarnvale::Hollowmere::UI {

void MissionClaimView::Initialize() {
    button->OnClick().Subscribe(UntilDestroyed(), [this] { Claim(); });
}

void MissionClaimView::OnEnabled() {
    if (const auto& mission = MissionManager::Instance().currentMission) {
        icon->SetSprite(IconOf(mission->config->reward));
    }
    GetObject().scale = {};
    ScaleTo(GetObject(), 1, 0.5f).Eased(Ease::OutElastic).Start(UntilDisabled());
}

void MissionClaimView::Claim() {
    Hide();
    missionView->SetActive(false);
    onMissionRewardClaimed->Raise();
}

}  // namespace Tarnvale::Hollowmere::UI
