#pragma once

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"

namespace Tarnvale::Hollowmere::UI {

// The king in the offering hall: he gives away his treasure, and then waves.
class RebuildKingAnimator : public Component {
public:
    Link<Animator> animator;
    Link<Skeleton> skeletonView;

    Skeleton& SkeletonAnim() const { return *skeletonView; }

    void Initialize() { animator->SetTrigger("initialize"); }
    // The callback runs after the wave.
    void AnimateRebuild(std::function<void()> onWaved);

    // For the animator, at the end of its "rebuild" state.
    void OnRebuildAnimCompleted();

private:
    void OnShowAnimComplete(const std::string& animation);

    std::function<void()> callback;
    Scope waving;
};

}  // namespace Tarnvale::Hollowmere::UI
