/*
 * Builds one row for each tracker, keeps the page's gem count and claim-all button current while
 * it is enabled, and orders the rows. Rows are made once in `OnCreated`, while the subscriptions
 * are renewed and the rows sorted at each enabling. Gems from single and joint claims alike go
 * through `Pay`, which credits the inventory and reports the income.
 */
#include "game/progression/achievements/AchievementView.h"

#include <algorithm>

#include "engine/scene/Templates.h"
#include "game/core/config/Constants.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/wallet/Inventory.h"
#include "game/progression/achievements/AchievementManager.h"
#include "game/root/Blackboard.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/effects/HUDParticle.h"

namespace Tarnvale::Hollowmere::UI {

void AchievementView::OnCreated() {
    for (const auto& tracker : AchievementManager::Instance().trackers) {
        Object& row = Templates::Create(itemView, *parent);
        row.name = tracker->Id();
        items.emplace_back(row.Get<AchievementItemView>())->Initialize(*tracker, *this);
    }
}

void AchievementView::OnEnabled() {
    Blackboard::Inventory().gems().Subscribe(
        UntilDisabled(), [this](double gems) { gemText->SetText(CurrencyUtility::ToAnnotated(gems)); });
    quickClaimButton->OnClick().Subscribe(UntilDisabled(), [this] { ClaimAll(); });
    AchievementManager::Instance().hasClaimable.Subscribe(
        UntilDisabled(), [this](bool hasClaimable) { quickClaimButton->interactable.Set(hasClaimable); });
    scrollRect->SetNormalizedPosition(1);
    Sort();
}

void AchievementView::Sort() {
    // Sorts a copy, so that `items` keeps its order and ties fall back to it.
    auto ranking = items;
    std::ranges::stable_sort(ranking, {}, [](const Ref<AchievementItemView>& item) {
        // False sorts before true, so finished rows go last. Progress is negated to put the larger
        // first: 0.9 and 0.2 become -0.9 and -0.2, and -0.9 leads.
        return std::pair(item->tracker->finished.Value(), -item->tracker->Progress());
    });
    for (std::size_t rank = 0; rank < ranking.size(); ++rank) ranking[rank]->GetObject().SetSiblingIndex(rank);
}

void AchievementView::ClaimAll() {
    int gems = 0;
    // One achievement may have several reached targets, so each row is claimed until nothing is
    // left. Rewards of 5 and 10 on one row and 20 on another are paid as a single 35, with one
    // analytics event.
    for (const auto& item : items) {
        while (item->tracker->IsClaimable()) gems += item->ClaimSilently();
    }
    Pay(gems);
    Sort();
    HUDParticle::Instance().SpawnGem();
}

void AchievementView::Pay(int gems) {
    Blackboard::Inventory().Give(TransactionType::Gems, gems);
    AnalyticsManager::Instance().SendResourceEvent(TransactionType::Gems, FlowType::Source, ItemType::Gameplay,
                                                   Constants::RESOURCES_ACHIEVEMENT, gems);
}

void AchievementView::SpawnParticle(const Object& point) {
    Object& burst = particle->GetObject();
    // Shifts by the distance between the two centres instead of copying a position, so the pivots
    // need not agree: a burst centred at 100 moves by 240 to reach a button centred at 340.
    burst.position += point.CanvasRect().Center() - burst.CanvasRect().Center();
    particle->Play();
}

}  // namespace Tarnvale::Hollowmere::UI
