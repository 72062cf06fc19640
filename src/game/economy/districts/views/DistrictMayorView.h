#pragma once

#include "engine/animation/Particles.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "game/economy/districts/District.h"
#include "game/economy/districts/views/DistrictItemMayorView.h"
#include "game/ui/states/StateMachine.h"

namespace Tarnvale::Hollowmere::UI {

// The mayor who stands beside a district's building, and has something to say now and then.
class DistrictMayorView : public Component {
public:
    Link<Particles> particle;
    Link<Object> mayor;
    Link<Button> mayorCharacterButton;
    Link<Object> mayorBubble;
    Link<DistrictItemMayorView> mayorItemView;
    Link<FSM::StateMachine> stateMachine;  // what the bubble says: "Purchased", "Milestone" or "Pressed"
    Link<Skeleton> skeletonView;
    float delayAfterPreseed = 5;
    Ref<District> district;

    void Initialize();
    void MilestoneUnlocked();
    void MayorClicked();

private:
    void OnStarted() override;
    bool HasMayor() const { return district && district->hasManager().Value(); }
    void InitializeListener();
    void OnMayorChanged(bool hasManager) { mayor->SetActive(hasManager); }
    void MayorPurchased();
    void AnimateMayor();
    void BubbleSequence();

    double lastTimePressed = 0;
    Scope speech;
};

}  // namespace Tarnvale::Hollowmere::UI
