/*
 * Tweens the scroll view's normalized position to the target, under an invisible blocker that is
 * shown before the tween starts.
 */
#include "game/ui/map/ScrollRectMap.h"

#include "engine/tween/Tween.h"
#include "game/ui/blockers/BlockerHUD.h"

namespace Tarnvale::Hollowmere::UI {

void ScrollRectMap::Scroll(float vertPos, float time, std::function<void()> callback) {
    BlockerHUD::Instance().Show(BlockerType::Invisible);
    TweenTo([this] { return scrollRect->NormalizedPosition(); },
            [this](float position) { scrollRect->SetNormalizedPosition(position); }, vertPos, time)
        .Eased(Ease::InOutQuad)
        .OnComplete([callback = std::move(callback)] {
            // Hidden before the callback runs, so that a callback which starts another scroll does
            // not lose the blocker of that scroll.
            BlockerHUD::Instance().Hide();
            if (callback) callback();
        })
        .Start(UntilDestroyed());
}

}  // namespace Tarnvale::Hollowmere::UI
