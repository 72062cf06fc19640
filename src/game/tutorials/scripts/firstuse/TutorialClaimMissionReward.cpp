#include "game/tutorials/scripts/firstuse/TutorialClaimMissionReward.h"

#include "engine/storage/Preferences.h"
#include "game/hud/MainMenuHUD.h"
#include "game/hud/TopUIMenu.h"
#include "game/hud/TopUIView.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/views/MissionClaimView.h"
#include "game/progression/missions/views/MissionProgressView.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/presentation/FingerPointer.h"
#include "game/ui/blockers/BlockerHUD.h"

namespace Tarnvale::Hollowmere {
namespace {

UI::TopUIView& TopBar() {
    return *UI::MainMenuHUD::Instance().topUI->topUIView;
}

}  // namespace

void TutorialClaimMissionReward::LiftMissionPanel() {
    if (!missionPanel) missionPanel = TutorialRenderer::Add(TopBar().missionProgress->GetObject());
}

void TutorialClaimMissionReward::LowerMissionPanel() {
    TutorialRenderer::Remove(missionPanel);
}

void TutorialClaimMissionReward::OnDestroyed() {
    LowerMissionPanel();
    BaseTutorialStateMachine::OnDestroyed();
}

// The mark goes straight to the device's preferences, whatever holds saving off meanwhile. The highlight stays for the
// claim. With nothing to claim, as when the mission was claimed before the tutorial came, nothing is said, and the
// first words wait for a claim to speak of.
void TutorialClaimMissionReward_PreDialog::OnEnter() {
    TutorialClaimMissionReward& tutorial = *stateMachine;
    tutorial.claimButton = TopBar().missionClaimView->button;
    tutorial.claimButton->interactable.Set(false);
    TutorialRenderer::Add(tutorial.claimButton->GetObject());
    tutorial.LiftMissionPanel();
    Preferences& preferences = Preferences::Current();
    if (!Blackboard::MissionManager().CanClaim()) return FinishStep();
    if (preferences.GetString(TutorialClaimMissionReward::FirstTimeKey, "0") != "0") return FinishStep();
    preferences.SetString(TutorialClaimMissionReward::FirstTimeKey, "1");
    PlayDialogue(tutorial.sequences[0]);
}

void TutorialClaimMissionReward_01::OnEnter() {
    Button& button = *stateMachine->claimButton;
    button.interactable.Set(true);
    highlight = TutorialRenderer::Take(button.GetObject());
    if (!Blackboard::MissionManager().CanClaim()) {
        GivePanelBack();
        return FinishStep();
    }
    UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
    const Lifetime untilLeft = disposable.Begin(UntilStateLeft());
    button.OnClick().Subscribe(untilLeft, [this] {
        stateMachine->hasClaimed = true;
        GivePanelBack();
        FinishStep();
    });
    // A mission that comes back with the game spells its goal out again for a few seconds before its claim pops up, so
    // the finger waits for the claim to be there at its size.
    BaseTutorialStateMachine::WhenFree([] { return TopBar().missionClaimView->IsInPlace(); })
        .First()
        .Subscribe(untilLeft, [this] { FingerPointer::Instance().Place(stateMachine->claimButton->GetObject()); });
}

void TutorialClaimMissionReward_01::GivePanelBack() {
    stateMachine->LowerMissionPanel();
    UI::BlockerHUD::Instance().Hide();
    FingerPointer::Instance().Reset();
    TutorialRenderer::Remove(highlight);
}

void TutorialClaimMissionReward_01::OnExit() {
    GivePanelBack();
    disposable.End();
}

void TutorialClaimMissionReward_PostDialog::OnEnter() {
    stateMachine->LowerMissionPanel();
    if (!stateMachine->hasClaimed) return FinishStep();
    PlayDialogue(stateMachine->sequences[1]);
}

}  // namespace Tarnvale::Hollowmere
