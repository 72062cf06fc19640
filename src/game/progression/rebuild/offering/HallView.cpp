/*
 * Moves the hall's panel between two heights, the one the template gave it and 0, and strings the
 * king's ceremony together. AnimateIn must run first, because it records the template's height
 * that both slides need. CommenceRebuild then starts each step from the end of the one before:
 * panel out, king, curtain, and the caller's callback.
 */
#include "game/progression/rebuild/offering/HallView.h"

#include "engine/scene/Object.h"
#include "game/ui/curtain/Curtain.h"

namespace Tarnvale::Hollowmere::UI {

void HallView::AnimateIn() {
    // Recorded once. On a later opening the content may still be at 0, and that would be taken for
    // the hidden height.
    if (!contentYInitPos) contentYInitPos = content->position.y;
    content->position.y = *contentYInitPos;
    window->SetActive(true);
    offeringImage->SetActive(false);
    kingAnimator->Initialize();
    Curtain::Instance().Show([self = Ref<HallView>(*this)] {
        if (self) self->OnCurtainOpened();
    });
}

void HallView::FadeInContent(float delay) {
    if (tutorialRebuildCompleted->Value()) Slide(contentYInitPos.value(), 0, delay, {});
}

void HallView::FadeOutContent(Action callback) {
    Slide(0, contentYInitPos.value(), 0, std::move(callback));
}

void HallView::CommenceRebuild(Action callback) {
    offeringImage->SetActive(true);
    FadeOutContent([this, callback] { kingAnimator->AnimateRebuild([this, callback] { Hide(callback); }); });
}

void HallView::Hide(Action callback) {
    Curtain::Instance().HideFully([hall = Ref<Object>(*window)] { hall->SetActive(false); }, std::move(callback));
}

void HallView::Slide(float from, float to, float delay, Action callback) {
    Sequence()
        .AppendInterval(delay)
        .Append(MoveYTo(*content, from, 0))
        .Append(MoveYTo(*content, to, contentInsertSpeed).Eased(contentInsertEase))
        .OnComplete(std::move(callback))
        .Start(sliding.Begin(UntilDisabled()));
}

}  // namespace Tarnvale::Hollowmere::UI
