/*
 * Writes the total income of the managed districts to the text on every game tick while the view
 * is enabled.
 */
#include "game/economy/displays/IncomePerSecView.h"

#include "engine/ui/Text.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/time/TimeManager.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void IncomePerSecView::OnEnabled() {
    Blackboard::Time().OnGameTick().Subscribe(UntilDisabled(), [this] { UpdateIncomePerSec(); });
    // Fills the text at once, so it is not stale until the next tick.
    UpdateIncomePerSec();
}

void IncomePerSecView::UpdateIncomePerSec() {
    const double income = Blackboard::DistrictManager().GetTotalProfitPerSecond(true);
    GetObject().Get<Text>().SetText(CurrencyUtility::ToAnnotated(income) + "/s");
}

}  // namespace Tarnvale::Hollowmere::UI
