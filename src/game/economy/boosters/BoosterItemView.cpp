/*
 * Fills a booster's shop cell and keeps its buy button in step with the player's gems.
 */
#include "game/economy/boosters/BoosterItemView.h"

#include "engine/text/TextFormat.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/boosters/Booster.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void BoosterItemView::Initialize(const Booster& booster) {
    titleText->SetText(booster.Id());
    effectText->SetText(FormatText("{0} x{1}", {EnumName(booster.Effect()), booster.EffectModifier()}));
    priceText->SetText(FormatText("{0}", {booster.Price()}));
    // The booster is captured by value, since the callback may run long after the caller's
    // reference is gone. Exactly the price is enough to enable the button.
    Blackboard::Inventory().gems().Subscribe(shown.Begin(UntilDestroyed()), [this, booster](double gems) {
        buyButton->interactable.Set(gems >= booster.Price());
    });
}

}  // namespace Tarnvale::Hollowmere::UI
