/*
 * Shows the top bar's displays as their flags unlock, and leads the current mission from
 * introduction through progress to the claim button. Each mission step hands over to the next:
 * ShowMissionProgress introduces, UpdateMissionProgress redraws, and completion brings
 * ShowMissionClaimButton.
 */
#include "game/hud/TopUIView.h"

#include <cmath>

#include "game/core/wallet/Inventory.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/views/MissionClaimView.h"
#include "game/progression/missions/views/MissionProgressView.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void TopUIView::Initialize() {
    isCoinsUnlocked->AddListener(UntilDestroyed(), [this](bool unlocked) { coinsObject->SetActive(unlocked); });
    isGemsUnlocked->AddListener(UntilDestroyed(), [this](bool unlocked) { OnGemsUnlocked(unlocked); });
    isSettingsUnlocked->AddListener(UntilDestroyed(), [this](bool unlocked) { settingButton->SetActive(unlocked); });
    isProgressionUnlocked->AddListener(UntilDestroyed(),
                                       [this](bool unlocked) { playerLevelView->SetActive(unlocked); });

    Blackboard::MissionManager().missionStarted.Subscribe(UntilDestroyed(), [this](bool isStarted) {
        // Only the end of a mission is handled here; ShowMissionProgress does the showing, as it
        // has the text to introduce.
        if (!isStarted) missionProgress->SetActive(false);
    });
    missionClaimView->Initialize();
}

void TopUIView::ShowMissionProgress(std::string_view missionText) {
    MissionManager& missions = Blackboard::MissionManager();
    // A current mission must be set before this call, since value() throws on an empty optional.
    const Mission& mission = missions.currentMission.value();
    missions.missionStarted.Set(true);
    missionClaimView->Hide();
    // Updates are dropped during the introduction, so the callback catches up on progress made
    // meanwhile.
    missionProgress->Introduce(mission, missionText, [this] { UpdateMissionProgress(); });
}

void TopUIView::UpdateMissionProgress() {
    if (!missionProgress->IsRunning() || missionProgress->IsIntroducing()) return;
    const Mission& mission = Blackboard::MissionManager().currentMission.value();
    missionProgress->ShowProgress(mission);
    if (mission.target->isCompleted.Value()) ShowMissionClaimButton();
}

void TopUIView::ShowMissionClaimButton() {
    // Further updates of a completed mission reach this point again; without the check the reveal
    // would be repeated.
    if (missionClaimView->IsRunning()) return;
    missionProgress->RevealReward();
    missionClaimView->Show();
}

void TopUIView::OnGemsUnlocked(bool unlocked) {
    gemsObject->SetActive(unlocked);
    if (!unlocked) return countingGems.End();
    Blackboard::Inventory().gems().Subscribe(countingGems.Begin(UntilDestroyed()), [this](double gems) {
        // The format alone would round 12.7 up to 13, a gem the player does not have; floor makes
        // it 12.
        gemsView->SetText(fmt::format("{:.0f}", std::floor(gems)));
    });
}

}  // namespace Tarnvale::Hollowmere::UI
