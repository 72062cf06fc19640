/*
 * Fails an advert request while nothing is ready, and otherwise plays the mock video before it
 * answers.
 */
#include "game/services/ads/mock/EditorAdsDisplay.h"

namespace Tarnvale::Hollowmere {

void EditorAdsDisplay::DisplayVideoAds(AdsCallback callback) {
    if (!isEditorAdsReady) return callback(AdsCallbackStatus::Failed);
    // The status is read when the mock video ends, so a change made during it counts.
    editorView->Show(UntilDestroyed(), [this, callback] { callback(editorCallbackStatus); });
}

Routine EditorAdsDisplay::EditorPrepareAds() {
    isEditorAdsReady = false;
    co_await Seconds{5};
    isEditorAdsReady = true;
}

}  // namespace Tarnvale::Hollowmere
