/*
 * Animates the mission panel. Introduce resets it to a hidden start, slides it in, unfolds the
 * goal and spells out the texts, then calls back. ShowProgress moves the text and the bar, and
 * RevealReward swaps the goal for the reward. Each animation has its own scope, so one can be
 * ended without the others.
 */
#include "game/progression/missions/views/MissionProgressView.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Tween.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/progression/missions/MissionManager.h"

namespace Tarnvale::Hollowmere::UI {

namespace {

constexpr float SlideFromX = 540;
// No width at full height, so the bubble folds sideways.
constexpr Vec2 Folded{0, 1};
// The progress text may grow by this much after it has been spelled out.
constexpr int SpareCharacters = 10;

std::string ProgressOf(const Target& target) {
    // Rounded down, so 4.9 of 5 does not look finished.
    return FormatText("{0} / {1}", {std::floor(target.progress.Value()), target.maxProgress.Value()});
}

Tween SpellOut(Text& text, int characters) {
    const auto show = [&text](float count) { text.visibleCharacters = Saturate(count); };
    return TweenTo([] { return 0.0f; }, show, static_cast<float>(characters), 1).Eased(Ease::Linear);
}

}  // namespace

void MissionProgressView::Introduce(const Mission& mission, std::string_view missionText,
                                    std::function<void()> onIntroduced) {
    // A reveal or fill left over from the last mission would go on writing the scales and the fill
    // amount that are reset below.
    revealing.End();
    filling.End();
    SetActive(true);
    iconImage->SetSprite(Sprite::Load(mission.config->icon));
    title->SetText(missionText);
    progressText->SetText(ProgressOf(*mission.target));
    rewardText->SetText(CurrencyUtility::ToAnnotated(mission.config->reward.rewardValueAmount));

    title->visibleCharacters = progressText->visibleCharacters = 0;
    fillImage->fillAmount = 0;
    rewardInfo->scale = {};
    bubbleArea->scale = Folded;
    GetObject().position.x = SlideFromX;

    Sequence()
        .Append(MoveXTo(GetObject(), 0, 0.5f).Eased(Ease::OutElastic))
        .Append(ScaleTo(*bubbleArea, 1, 0.5f).Eased(Ease::OutElastic))
        .Append(SpellOut(*title, title->CharacterCount()))
        .Append(SpellOut(*progressText, progressText->CharacterCount() + SpareCharacters))
        .OnComplete([this, onIntroduced = std::move(onIntroduced)] {
            // Ended first, so that IsIntroducing is already false inside the callback.
            introducing.End();
            onIntroduced();
        })
        .Start(introducing.Begin(UntilDisabled()));
}

void MissionProgressView::ShowProgress(const Mission& mission) {
    const Target& target = *mission.target;
    progressText->SetText(ProgressOf(target));

    // Capped at a full bar: 7 of 5 gives 1.4 and shows 1. At 0 of 0 the quotient is NaN, and fmin
    // then returns the 1.
    const auto fill = static_cast<float>(std::fmin(target.progress.Value() / target.maxProgress.Value(), 1));
    if (mission.config->target.type == TargetType::Currency) {
        fillImage->fillAmount = fill;
    } else {
        TweenTo(fillImage->fillAmount, fill, 0.25f).Eased(Ease::Linear).Start(filling.Begin(UntilDisabled()));
    }
}

// MissionClaimView waits for the half second of the first step before it pops up, so change the
// two times together.
void MissionProgressView::RevealReward() {
    Sequence()
        .Append(ScaleTo(*bubbleArea, Folded, 0.5f).Eased(Ease::InElastic))
        .Append(ScaleTo(*rewardInfo, 1, 0.5f).Eased(Ease::InElastic))
        .Start(revealing.Begin(UntilDisabled()));
}

}  // namespace Tarnvale::Hollowmere::UI
