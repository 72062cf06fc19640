/*
 * Makes the image clear, fades it in linearly and then calls the stored callback.
 */
#include "game/ui/blockers/FadeBlocker.h"

#include "engine/tween/Tween.h"

namespace Tarnvale::Hollowmere::UI {

void FadeBlocker::Show(std::function<void()> callback) {
    completeCallback = std::move(callback);
    SetActive(true);
    image->color.a = 0;
    FadeTo(*image, 1, fadeTime)
        .Eased(Ease::Linear)
        .OnComplete([this] { OnTweenComplete(); })
        .Start(fading.Begin(UntilDestroyed()));
}

void FadeBlocker::OnTweenComplete() {
    // Calls a copy, since the callback may show the blocker again and replace the stored one.
    if (const auto callback = completeCallback) callback();
}

}  // namespace Tarnvale::Hollowmere::UI
