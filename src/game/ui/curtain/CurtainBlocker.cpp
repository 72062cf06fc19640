/*
 * Covers the screen with a curtain that closes and then opens into a frame when shown, and closes
 * and opens fully when hidden. Completed animations, told apart by name, drive both directions
 * through the one scope `listening`.
 */
#include "game/ui/curtain/CurtainBlocker.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "game/ui/curtain/CurtainAnimations.h"

namespace Tarnvale::Hollowmere::UI {

using namespace CurtainAnimations;

void CurtainBlocker::Show(std::function<void()> callback) {
    showCallback = std::move(callback);
    SetActive(true);
    skeletonView->OnCompleted().Subscribe(listening.Begin(UntilDisabled()),
                                          [this](const std::string& name) { OnShowAnimComplete(name); });
    skeletonView->Play(FullyClose);
    skeletonView->Queue(Open, false, ReopenDelay);
    skeletonView->Queue(Idle, true);
}

void CurtainBlocker::Hide() {
    // `BlockerHUD::Hide` calls this on all its blockers, and one that is not up must not start to
    // play.
    if (!GetObject().IsActive()) return;
    skeletonView->OnCompleted().Subscribe(listening.Begin(UntilDisabled()),
                                          [this](const std::string& name) { OnHideAnimComplete(name); });
    skeletonView->Play(Close);
    skeletonView->Queue(FullyOpen, false, ReopenDelay);
}

void CurtainBlocker::OnShowAnimComplete(const std::string& animation) {
    Log::Info("OnShowAnimComplete {}", animation);
    if (animation != Open || !showCallback) return;
    // Ends before the callback, which may call `Hide` and begin listening anew; ending it
    // afterwards would cut that off. The copy below likewise survives a new `Show`.
    listening.End();
    const auto callback = showCallback;
    callback();
}

void CurtainBlocker::OnHideAnimComplete(const std::string& animation) {
    Log::Info("OnHideAnimComplete {}", animation);
    // The end of `Close` is passed over, so the object stays active through the reopening.
    if (animation == FullyOpen) SetActive(false);
}

}  // namespace Tarnvale::Hollowmere::UI
