/*
 * Shows the coin balance and follows it, with a short pulse when a large amount gets a new leading
 * character. OnEnabled needs the text that OnCreated looks up, and records its first character for
 * later comparison.
 */
#include "game/economy/displays/CoinsDisplay.h"

#include "engine/tween/Tween.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/wallet/Inventory.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void CoinsDisplay::OnCreated() {
    displayText = GetObject().Get<Text>();
}

void CoinsDisplay::OnEnabled() {
    displayText->SetText(CurrencyUtility::ToAnnotated(Blackboard::Inventory().coins().Value()));
    oldChar = displayText->GetText().front();
}

void CoinsDisplay::OnStarted() {
    Blackboard::Inventory().coins().Subscribe(UntilDestroyed(), [this](double coins) { OnCoinsChanged(coins); });
}

void CoinsDisplay::OnCoinsChanged(double value) {
    displayText->SetText(CurrencyUtility::ToAnnotated(value));
    const char leading = displayText->GetText().front();
    // Going from 1.9 to 2.1 million turns the leading 1 into a 2 and pulses. Small amounts return
    // before oldChar is updated.
    if (value <= 999'999 || leading == oldChar) return;
    Animate();
    oldChar = leading;
}

void CoinsDisplay::Animate() {
    Sequence()
        .Append(ScaleTo(GetObject(), 1.5f, 0.125f).Eased(Ease::Linear))
        .Append(ScaleTo(GetObject(), 1, 0.125f).Eased(Ease::Linear))
        .Start(pulsing.Begin(UntilDestroyed()));
}

}  // namespace Tarnvale::Hollowmere::UI
