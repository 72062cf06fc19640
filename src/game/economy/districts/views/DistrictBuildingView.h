#pragma once

#include "engine/animation/Particles.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "game/economy/districts/District.h"

namespace Tarnvale::Hollowmere::UI {

class DistrictView;

// A district's building: a ruin until it is bought, grey while it waits for its claim, and busy once it has a mayor.
class DistrictBuildingView : public Component {
public:
    Link<Button> collectButton;
    Link<Skeleton> skeletonView;
    Link<Particles> constructParticle;
    Link<Particles> automateParticle;
    Link<Object> lantern;

    void Construct(District& district, DistrictView& view);
    void Initialize();

    void InitializeBuildingView();
    void PlayAutomateFx();
    // From now on a lantern hangs here whenever the district is bought.
    void ActivateLantern();

private:
    void InitializeSkeleton();
    void SetConstructedGraphic(bool isConstructed);
    void SetActiveAnimation(bool isActive);
    void UnconstructDistrict();
    void OnDistrictPurchased(bool isPurchased);
    void OnTimerComplete(bool isComplete);
    void SetWaitingForClaim(bool isWaiting);
    void PlayConstructionFx();
    void AnimateBuilding();
    void CheckLanternVisibility();

    Ref<District> district;
    bool isPreviouslyPurchased = false;
    bool showLantern = false;
};

}  // namespace Tarnvale::Hollowmere::UI
