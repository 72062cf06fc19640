/*
 * Keeps the top bar in step with the player's level, progress and readiness to level up while it
 * is enabled. Each of the three has a subscription of its own, and the remote configuration
 * decides whether the progress bar appears at all. The amounts are read afresh at each change of
 * progress, which only supplies the fill.
 */
#include "game/progression/chapters/views/PlayerLevelView.h"

#include <algorithm>

#include "engine/text/Localization.h"
#include "engine/tween/Tween.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/format/Tinted.h"
#include "game/core/settings/PlayerData.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/chapters/views/ChapterMenu.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/root/Blackboard.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "game/ui/assets/RectEdgeExtensions.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

const PlayerLevel& Chapters() {
    return *Blackboard::Player().level;
}

std::string TintedCoins(double coins, Color color) {
    return Tinted(CurrencyUtility::ToAnnotated(coins), color);
}

}  // namespace

void PlayerLevelView::ShowUpSequence() {
    // The mask starts without width and grows to 850 in half a second; its height stays at 44.
    mask->size = {0, 44};
    ResizeTo(*mask, {850, 44}, 0.5f).Start(UntilDestroyed());
}

void PlayerLevelView::OnEnabled() {
    Chapters().Level().Subscribe(UntilDisabled(), [this] { UpdateLevel(); });
    Chapters().progressPercentage.Subscribe(UntilDisabled(), [this](double progress) { UpdateProgress(progress); });
    Chapters().CanLevelUp.Subscribe(UntilDisabled(), [this](bool canLevelUp) { notification->SetActive(canLevelUp); });
    button->OnClick().Subscribe(UntilDisabled(), [] {
        // A tap while the list is already open does nothing.
        if (!ChapterMenu::IsOpen()) ChapterMenu::Open();
    });
    ShowProgress(RemoteConfigManager::Instance().configData.showChapterProgress);
}

void PlayerLevelView::ShowProgress(bool isShown) {
    progressBar->SetActive(isShown);
    bookmark->SetActive(isShown);
    // Hiding the bar leaves the background as it was laid out; only a visible bar needs the
    // changed edge and height.
    if (!isShown) return;
    RectEdgeExtensions::SetRight(*background, 31.5f);
    background->size.y = 118;
}

void PlayerLevelView::UpdateLevel() {
    levelText->SetText(Translate("Until reaching next chapter", Chapters().CurrentChapter()));
}

void PlayerLevelView::UpdateProgress(double progress) {
    const double revenue = Blackboard::PlayerJourney().lifetimeRevenue().Value();
    // With no next threshold left, the fill is set to full and the revenue stands alone, without a
    // target.
    if (Chapters().IsMax()) {
        progressFill->fillAmount = 1;
        return progressText->SetText(TintedCoins(revenue, completedColor));
    }
    const double next = Chapters().LifetimeRevenueForNextLevel();
    // Progress passes 1 when the player waits with a level-up. It falls below 0 when a level came
    // without the revenue: 2000 between thresholds of 5000 and 20000 gives -0.2.
    progressFill->fillAmount = static_cast<float>(std::clamp(progress, 0.0, 1.0));
    progressText->SetText(TintedCoins(revenue, revenue < next ? notCompletedColor : completedColor) + "/" +
                          TintedCoins(next, targetColor));
}

}  // namespace Tarnvale::Hollowmere::UI
