/*
 * Fills the caption's texts and pops its box from scale 1 to 1.2 and back.
 */
#include "game/story/dialogue/DialogCaptionView.h"

#include "engine/tween/Tween.h"

namespace Tarnvale::Hollowmere::UI {

void DialogCaptionView::Show(std::string_view titleText, std::string_view descText, std::function<void()> callback) {
    container->SetActive(true);
    title->SetText(titleText);
    description->SetText(descText);
    // Each pop starts from, and so returns to, the plain size.
    container->scale = {1, 1};
    ScaleTo(*container, 1.2f, 0.1f).Loops(2, Loop::Yoyo).OnComplete(std::move(callback)).Start(UntilDestroyed());
}

}  // namespace Tarnvale::Hollowmere::UI
