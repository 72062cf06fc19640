/*
 * Keeps the card of a bought district current by hooking its texts, bars and button to values of
 * the district and its timer. `Construct` stores both and must come before `Initialize`, which
 * sets name and portrait and then subscribes. `isBarMeasureTimer` picks one of two looks: a
 * running bar with the time left, or a full bar with earnings per second. A change of manager or
 * cycle length can flip that answer, so either one redraws the timer part and the profit together.
 */
#include "game/economy/districts/views/DistrictItemView.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/scene/Frame.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/format/GameUtility.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/assets/AssetLoader.h"
#include "game/economy/assets/LocalizationLoader.h"
#include "game/economy/milestones/views/MilestoneProgress.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// In seconds. A managed cycle must be longer than this to be shown running: 0.3 is, 0.25 is not.
// Without a manager the length does not matter.
constexpr double ShortestWatchedCycle = 0.25;

}  // namespace

using CurrencyUtility::ToAnnotated;

void DistrictItemView::Construct(District& district) {
    this->district = district;
    timer = *district.timer;
    // Without a particle there is no subscription at all, which is why `SpawnParticle` can use it
    // unchecked.
    if (!particle) return;
    district.OnProfitClaimed().Subscribe(UntilDestroyed(), [this](double profit) { SpawnParticle(profit); });
}

void DistrictItemView::Initialize() {
    districtName->SetTerm(LocalizationLoader::GetLocalizeKey(*district));
    portrait->SetSprite(AssetLoader::GetMayorSprite(*district));
    InitializeStreams();
}

void DistrictItemView::InitializeStreams() {
    // Bound to destruction and not to being shown, so the card stays current while `DistrictView`
    // keeps it inactive before the purchase.
    const Lifetime& life = UntilDestroyed();
    district->level.Subscribe(life, [this](int level) { UpdateLevel(level); });
    district->UpgradePrice.Subscribe(life, [this](double price) { UpdatePrice(price); });
    district->profit.Subscribe(life, [this] { UpdateProfit(); });
    district->progressTimer().Subscribe(life, [this] { UpdateCollectionProgress(); });
    timer->isComplete.Subscribe(life, [this] { UpdateCollectionProgress(); });
    district->totalBuy.Subscribe(life, [this](int levels) { UpdateTotalBuy(levels); });
    district->canBuyUpgrade.Subscribe(life, [this](bool canBuy) { UpdateUpgradeInteractable(canBuy); });
    district->hasManager().Subscribe(life, [this] { OnManagerChanged(); });
    timer->collectTime.Subscribe(life, [this] { OnTimerTotalChanged(); });
}

bool DistrictItemView::isBarMeasureTimer() const {
    return !district->hasManager().Value() || timer->collectTime.Value() > ShortestWatchedCycle;
}

const UpgradeConfig& DistrictItemView::mayorUpgrade() const {
    return Blackboard::UpgradeManager().mayor->GetUpgrade(district->MayorId());
}

bool DistrictItemView::canAffordAuto() const {
    return Blackboard::Inventory().CanSpend(mayorUpgrade().CostType(), mayorUpgrade().UpgradeCost());
}

void DistrictItemView::UpdateLevel(int level) {
    levelText->SetText(std::to_string(level));
    barMilestone->fillAmount = MilestoneProgress::Fraction(*district);
}

void DistrictItemView::UpdatePrice(double price) {
    priceText->SetText(ToAnnotated(price));
}

void DistrictItemView::UpdateTotalBuy(int totalBuy) {
    buyMultiplierText->SetText(fmt::format("x{}", totalBuy));
}

void DistrictItemView::UpdateProfit() {
    profitText->SetText(isBarMeasureTimer() ? ToAnnotated(district->profit.Value())
                                            : ToAnnotated(district->profitPerSecond()) + "/s");
}

void DistrictItemView::UpdateCollectionProgress() {
    // Leaves alone the full bar that `UpdateTimerView` has set; otherwise each tick of a fast
    // cycle would overwrite it.
    if (!isBarMeasureTimer()) return;
    const double cycle = timer->collectTime.Value();
    // A finished cycle counts as full whatever `progressTimer` reads. With a cycle of 4 and a
    // progress of 1 the bar stands at 0.25 with 3 seconds left; once complete, at 1 with 0 left.
    const double progress = timer->isComplete.Value() ? cycle : district->progressTimer().Value();
    barProgress->fillAmount = Clamp01(progress / cycle);
    ShowTimeLeft(static_cast<float>(std::max(cycle - progress, 0.0)));
}

// Runs every frame, while the text changes only once a second.
void DistrictItemView::ShowTimeLeft(float seconds) {
    const int wholeSeconds = Saturate(seconds);
    if (wholeSeconds == shownSeconds) return;
    shownSeconds = wholeSeconds;
    timerText->SetText(GameUtility::ToDynamicTimeString(static_cast<float>(wholeSeconds)));
}

void DistrictItemView::UpdateTimerView() {
    const bool showsCycle = isBarMeasureTimer();
    districtTime->SetActive(showsCycle);
    barbershop->SetActive(!showsCycle);
    if (!showsCycle) barProgress->fillAmount = 1;
}

void DistrictItemView::OnTimerTotalChanged() {
    UpdateTimerView();
    UpdateProfit();
}

// At most once a second, so a faster district shows what it earns in that second. Timed by the ends of the cycles,
// which frames of any length pass a little late.
void DistrictItemView::SpawnParticle(double profit) {
    // Cycles ending at 10 and 11 may be seen at 10.03 and 11.01, only 0.98 apart. Taking off the
    // overshoot gives 1 again, so the second effect is not lost.
    const double paidAt = Frame::Time() - timer->SecondsPastEnd();
    if (paidAt - lastPlayParticle < 1 - Frame::Tolerance) return;
    lastPlayParticle = paidAt;
    particle->Play();
    // With a cycle of 0.5 every other payout is shown, so the text gives the whole second's
    // earnings; with a cycle of 2 each payout shows its own profit.
    textEffect->Play(timer->collectTime.Value() < 1 ? district->profitPerSecond() : profit);
}

}  // namespace Tarnvale::Hollowmere::UI
