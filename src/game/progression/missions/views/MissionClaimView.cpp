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
    // It pops up once the goal beside it has folded away for the reward, so that it never lies over the goal's words.
    constexpr float Folding = 0.5f;
    GetObject().scale = {};
    ScaleTo(GetObject(), 1, 0.5f)
        .Eased(Ease::OutElastic)
        .Delay(Folding)
        .OnComplete([this] { popping.End(); })
        .Start(popping.Begin(UntilDisabled()));
}

void MissionClaimView::Claim() {
    Hide();
    missionView->SetActive(false);
    onMissionRewardClaimed->Raise();
}

}  // namespace Tarnvale::Hollowmere::UI
