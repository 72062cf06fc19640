/*
 * Runs the mock advert as a routine bound to the view: a wait, a bar that empties frame by frame,
 * then the callback.
 */
#include "game/services/ads/mock/AdsEditorView.h"

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::UI {

void AdsEditorView::Show(Lifetime owner, std::function<void()> callback) {
    StartRoutine(UntilDestroyed(), Play(std::move(owner), std::move(callback)));
}

Routine AdsEditorView::Play(Lifetime owner, std::function<void()> completeCallback) {
    co_await Seconds{preloadDuration};
    mockAds->SetActive(true);
    for (float remaining = adsDuration; remaining > 0; remaining -= Frame::Delta()) {
        // With 2 of 5 seconds left the bar is 0.4 full.
        progressImage->fillAmount = remaining / adsDuration;
        co_await NextFrame{};
    }
    mockAds->SetActive(false);
    // The owner is checked only here, so the mock video plays on without it.
    if (!owner.IsOver()) completeCallback();
}

}  // namespace Tarnvale::Hollowmere::UI
