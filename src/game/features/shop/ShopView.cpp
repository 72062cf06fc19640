/*
 * Draws the trader's video bonus: the remaining time, the tier dots with their fill, and the
 * button or the maximum sign. Construct hands over the bonus and subscribes to its duration and
 * watch count until the view is disabled, so it has to run again at each showing. Every duration
 * change also goes through UpdateAdsState, which is how the end of a bonus reaches the layout.
 */
#include "game/features/shop/ShopView.h"

#include <algorithm>

#include "engine/text/TextFormat.h"
#include "game/core/config/GameParameters.h"
#include "game/core/format/GameUtility.h"
#include "game/progression/videobonus/VideoBonus.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void ShopView::Construct(VideoBonus& bonus) {
    videoBonus = bonus;
    Initialize();
}

void ShopView::Initialize() {
    videoBonus->Duration().Subscribe(UntilDisabled(), [this](float seconds) { OnDurationChanged(seconds); });
    videoBonus->TotalWatch().Subscribe(UntilDisabled(), [this](int totalWatch) { UpdateTier(totalWatch); });
    scrollRect->SetNormalizedPosition(1);
    SetTierText();
    UpdateAdsState();
}

// Dot i names the multiplier of tier i + 1: the tier without a bonus has none.
void ShopView::SetTierText() {
    const std::vector<float>& multipliers = Blackboard::GameParameters().videoBonus.multipliers;
    // Stops at the shorter list. With multipliers {1, 2, 3}, dot 0 reads "2X", dot 1 reads "3X",
    // and further dots keep their text.
    for (std::size_t i = 0; i < tiers.size() && i + 1 < multipliers.size(); ++i) {
        tiers[i].text->SetText(FormatText("{0}X", {multipliers[i + 1]}));
    }
}

void ShopView::OnDurationChanged(float seconds) {
    if (videoBonus->IsBonusActive()) durationText->SetText(GameUtility::ToDynamicTimeString(seconds));
    UpdateAdsState();
}

void ShopView::UpdateTier(int totalWatch) {
    if (totalWatch <= 0) return;
    // More watches than dots light them all: 5 watches on 4 dots give 4, and the last dot is the
    // enlarged one.
    const std::size_t reached = std::min(static_cast<std::size_t>(totalWatch), tiers.size());
    for (const VideoBonusDotTier& dot : tiers) {
        dot.circle->SetActive(false);
        dot.parent->scale = {1, 1};
        dot.text->GetObject().scale = {1, 1};
    }
    for (std::size_t i = 0; i < reached; ++i) tiers[i].circle->SetActive(true);
    // Without dots, reached - 1 would wrap round to a huge index.
    if (reached > 0) {
        tiers[reached - 1].parent->scale = {1.5f, 1.5f};
        tiers[reached - 1].text->GetObject().scale = {1.5f, 1.5f};
    }
    // The fill joins the dots, so the first watch leaves it empty: 1 gives 0, 2 gives 0.33, 3
    // gives 0.66, and from 5 on it is held at 1.
    tierFill->fillAmount = std::clamp(static_cast<float>(totalWatch - 1) * 0.33f, 0.f, 1.f);
    const Color color = videoBonus->CanAddTier() ? notFullColor : fullColor;
    for (const VideoBonusDotTier& dot : tiers) dot.circle->color = color;
    tierFill->color = color;
}

// The label changes only with the state, so that the tick of the bonus leaves a free watch's label alone.
void ShopView::UpdateAdsState() {
    using enum VideoBonusOfferButtonState;
    if (videoBonus->IsBonusActive()) {
        boosterImage->SetSprite(boosterActive);
        tierParent->SetActive(true);
        durationParent->SetActive(true);
        inactiveParent->SetActive(false);
        const VideoBonusOfferButtonState target = videoBonus->CanAddTier() ? Active : Maximum;
        if (adsState == target) return;
        adsState = target;
        watchButtonText->SetTerm("Boost Profit");
        watchButton->SetActive(target == Active);
        maximum->SetActive(target == Maximum);
        return;
    }
    // adsState starts as None, so the first call without a bonus still lays everything out.
    if (adsState == Inactive) return;
    adsState = Inactive;
    watchButton->SetActive(true);
    maximum->SetActive(false);
    boosterImage->SetSprite(boosterNotActive);
    tierParent->SetActive(false);
    durationParent->SetActive(false);
    inactiveParent->SetActive(true);
    watchButtonText->SetTerm("Boost Profit");
}

void ShopView::AfterAdsSequence() {
    if (videoBonus->IsBonusActive()) shiny->Play();
}

}  // namespace Tarnvale::Hollowmere::UI
