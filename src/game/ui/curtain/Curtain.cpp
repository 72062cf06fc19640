/*
 * Drives the curtain by queueing skeleton animations and acting on the names of those that
 * complete. `Show` opens it into an idle frame; both hides go through `CloseAndReopen`, which
 * reports once when closed and once when open again. `showing` and `hiding` hold the listeners of
 * the two directions, while `fullHide` spans a full hide. There is one slot for each callback, so
 * a new run replaces those of the run before.
 */
#include "game/ui/curtain/Curtain.h"

#include "engine/scene/Timers.h"
#include "game/ui/Layers.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/curtain/CurtainAnimations.h"
#include "game/ui/menus/Shows.h"

namespace Tarnvale::Hollowmere::UI {

using namespace CurtainAnimations;

void Curtain::Show(Action onComplete) {
    constexpr float OpenDelay = 0.5f;
    completeCallback = std::move(onComplete);
    SetActive(true);
    // A hide raises the curtain to `Layers::Curtain`, so each show has to put it back under the
    // bars.
    GetObject().layer = Layers::CurtainFrame;

    const Lifetime untilShown = showing.Begin(UntilDisabled());
    skeletonView->OnCompleted().Subscribe(untilShown, [this](const std::string& name) { OnShowAnimComplete(name); });
    skeletonView->Play(Closed);
    skeletonView->Queue(Open, false, OpenDelay);
    skeletonView->Queue(Idle, true);
    // Waits as long as the queued opening does, so that the sound starts with the movement.
    After(untilShown, OpenDelay, [this] { AudioManager::Instance().Play(moveSfx); });
}

void Curtain::HideFully(Action onCurtainClosed, Action onComplete) {
    BlockerHUD::Instance().Show(BlockerType::Invisible);
    isActive = true;
    Shows::Join(fullHide.Begin(UntilDestroyed()));
    CloseAndReopen(FullyClose, std::move(onCurtainClosed), std::move(onComplete));
}

void Curtain::Hide(Action onCurtainClosed, Action onComplete) {
    CloseAndReopen(Close, std::move(onCurtainClosed), std::move(onComplete));
}

void Curtain::Disappear() {
    showing.End();
    // A hide ends out of sight anyway, and cutting it short would leave its blocker up.
    if (!hiding.IsRunning()) skeletonView->Play(IdleOpen);
}

void Curtain::SendCurtainClosedCallback() {
    // Runs a copy, because the callback may start another run that overwrites the stored one.
    if (const Action callback = curtainClosedCallback) callback();
}

void Curtain::SendCompleteCallback() {
    // Runs before the flag is cleared, so after a full hide the callback still finds `isActive`
    // set.
    if (const Action callback = completeCallback) callback();
    isActive = false;
    fullHide.End();
}

void Curtain::OnDisabled() {
    if (skeletonView) skeletonView->Play(Closed);
}

void Curtain::CloseAndReopen(const char* closing, Action onCurtainClosed, Action onComplete) {
    curtainClosedCallback = std::move(onCurtainClosed);
    completeCallback = std::move(onComplete);
    // The completion slot now belongs to this hide; a show still listening would call it when its
    // opening ends.
    showing.End();
    if (!GetObject().IsActive()) {
        SendCurtainClosedCallback();
        SendCompleteCallback();
        return;
    }

    GetObject().layer = Layers::Curtain;
    skeletonView->OnCompleted().Subscribe(hiding.Begin(UntilDisabled()),
                                          [this](const std::string& name) { OnHideAnimComplete(name); });
    skeletonView->Play(closing);
    skeletonView->Queue(FullyOpen, false, ReopenDelay);
    AudioManager::Instance().Play(moveSfx);
}

void Curtain::OnShowAnimComplete(const std::string& animation) {
    if (animation != Open) return;
    showing.End();
    SendCompleteCallback();
}

void Curtain::OnHideAnimComplete(const std::string& animation) {
    // The listener stays on after the closing, as the reopening has yet to report.
    if (animation == Close || animation == FullyClose) return SendCurtainClosedCallback();
    if (animation != FullyOpen) return;
    hiding.End();
    // Comes before the completion callback, so that a blocker shown by the callback is not hidden
    // again here.
    BlockerHUD::Instance().Hide();
    SendCompleteCallback();
}

}  // namespace Tarnvale::Hollowmere::UI
