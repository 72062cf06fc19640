#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "game/tutorials/TutorialStep.h"
#include "game/tutorials/presentation/TutorialRenderer.h"

namespace Tarnvale::Hollowmere {

// Claiming a finished mission from the top bar. It runs at each mission's end; its first word is said once a device.
class TutorialClaimMissionReward : public TutorialStateMachine<TutorialClaimMissionReward> {
public:
    static constexpr const char* FirstTimeKey = "First Tutorial Claim Mission Reward";

    std::array<std::string, 2> sequences;  // before the first claim, and after each
    Ref<Button> claimButton;
    bool hasClaimed = false;

    // The mission panel is drawn above the dark from the first step until the claim.
    void LiftMissionPanel();
    void LowerMissionPanel();

private:
    void OnDestroyed() override;

    Ref<TutorialRenderer> missionPanel;
};

// Lifts the claim button, shut until the next step, and says what it is for the first time.
class TutorialClaimMissionReward_PreDialog : public TutorialStep<TutorialClaimMissionReward> {
    void OnEnter() override;
};

// Points at the claim button, once it has popped up, until it is pressed. With nothing to claim, as after a restart, it
// gives the panel back.
class TutorialClaimMissionReward_01 : public TutorialStep<TutorialClaimMissionReward> {
    void OnEnter() override;
    void OnExit() override;
    void GivePanelBack();

    Ref<TutorialRenderer> highlight;
    Scope disposable;
};

// Says nothing when there was nothing to claim.
class TutorialClaimMissionReward_PostDialog : public TutorialStep<TutorialClaimMissionReward> {
    void OnEnter() override;
};

}  // namespace Tarnvale::Hollowmere
