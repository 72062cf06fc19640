/*
 * Plays the king's part in two stages: the animator's "rebuild" state, then a wave on the
 * skeleton. OnRebuildAnimCompleted joins them, and the end of the wave runs the stored callback.
 */
#include "game/progression/rebuild/offering/RebuildKingAnimator.h"

#include <utility>

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr char Wave[] = "action";

}  // namespace

void RebuildKingAnimator::AnimateRebuild(std::function<void()> onWaved) {
    callback = std::move(onWaved);
    animator->SetTrigger("rebuild");
}

void RebuildKingAnimator::OnRebuildAnimCompleted() {
    skeletonView->OnCompleted().Subscribe(waving.Begin(UntilDisabled()),
                                          [this](const std::string& name) { OnShowAnimComplete(name); });
    skeletonView->Play(Wave);
}

void RebuildKingAnimator::OnShowAnimComplete(const std::string& animation) {
    if (animation != Wave) return;
    waving.End();
    // The member is emptied before the call, so the callback runs once, and one that starts a new
    // ceremony does not have its own callback wiped.
    if (const auto onWaved = std::exchange(callback, {})) onWaved();
}

}  // namespace Tarnvale::Hollowmere::UI
