/*
 * Fills the offline popup's texts and bar from the manager's current record and its maximum
 * duration. It keeps no state, so Initialize can be called again whenever the record changes.
 */
#include "game/progression/offline/OfflineCoinsView.h"

#include "engine/base/Numbers.h"
#include "engine/text/TextFormat.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/format/GameUtility.h"
#include "game/progression/offline/OfflineCoinsManager.h"

namespace Tarnvale::Hollowmere::UI {

void OfflineCoinsView::Initialize(const OfflineCoinsManager& manager) {
    const OfflineCoins& coins = manager.offlineCoins();
    elapsedTimeText->SetText(GameUtility::ToDynamicTimeString(coins.elapsedTime));
    baseCollectionText->SetText(CurrencyUtility::ToAnnotated(coins.baseValue));
    boostedCollectionText->SetText(CurrencyUtility::ToAnnotated(coins.boostedValue()));
    multiplierText->SetText(FormatText("{0}X", {coins.multiplier}));

    const float maximum = manager.MaximumDuration();
    const std::string hours = GameUtility::ToFixedTimeString(maximum, GameUtility::TimeDisplay::Hour);
    maximumText->SetText(hours);
    maximumBarText->SetText(hours);
    // Both figures are in seconds: 1800 of a maximum of 7200 fills 0.25 of the bar. The maximum
    // must be above zero, and Clamp01 keeps a longer absence at a full bar.
    progressBar->fillAmount = Clamp01(coins.elapsedTime.TotalSeconds() / maximum);
}

}  // namespace Tarnvale::Hollowmere::UI
