/*
 * Shows a claimed amount, moves and fades it at the same time, then hides it.
 */
#include "game/economy/districts/views/DistrictClaimTextEffect.h"

#include "game/core/format/CurrencyUtility.h"

namespace Tarnvale::Hollowmere::UI {

void DistrictClaimTextEffect::Play(double value) {
    valueText->SetText("+" + CurrencyUtility::ToAnnotated(value));
    content->SetActive(true);
    // An earlier run leaves the text moved and faded, so both are reset first.
    content->position = {};
    content->alpha = 1;
    // Beginning the scope again ends a run still under way, so two never move the same text.
    Sequence()
        .Append(MoveYTo(*content, tweenYTarget, tweenTime).Eased(moveEase))
        .Join(FadeTo(*content, 0, tweenTime).Eased(fadeEase))
        .OnComplete([this] { content->SetActive(false); })
        .Start(tweenSeq.Begin(UntilDestroyed()));
}

}  // namespace Tarnvale::Hollowmere::UI
