/*
 * Draws the states of a bottom bar tab on top of the shared tab behaviour: locked, resting or
 * focused. The home tab adds a buy-amount button that trades places with its icon. Initialize has
 * to come first, because the icon changes use the image it looks up.
 */
#include "game/hud/bottom/BottomUIItemView.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace Tarnvale::Hollowmere::UI {

void BottomUIItemView::Initialize(int newIndex, float newShrinkSize, float newExpandSize) {
    TabbedSelectionItemView::Initialize(newIndex, newShrinkSize, newExpandSize);
    text->SetTerm(EnumName(selection));
    iconImage = icon->Get<Image>();
}

void BottomUIItemView::Unlock(bool unlocked) {
    TabbedSelectionItemView::Unlock(unlocked);
    icon->SetActive(unlocked);
    lockIcon->SetActive(!unlocked);
    backgroundButton->SetActive(!unlocked);
}

void BottomUIItemView::SetExpandIcon(bool isExpand) {
    TabbedSelectionItemView::SetExpandIcon(isExpand);
    if (!isExpand) RestIcon();
    // Tested before the flag is updated, so a repeated call on an expanded tab does not restart
    // the turn.
    if (isExpand && !expanded) TwirlIcon();
    expanded = isExpand;
}

// One full turn about the upright axis, ending at a slight tilt.
void BottomUIItemView::TwirlIcon() {
    constexpr float Duration = 0.36f;
    iconImage->SetSprite(focusedSprite);
    Sequence()
        .Append(TurnTo(*icon, 360, Duration).Eased(Ease::Linear))
        .Join(RotateTo(*icon, -6, Duration).Eased(Ease::Linear))
        .Start(twirling.Begin(UntilDestroyed()));
}

void BottomUIItemView::RestIcon() {
    // The running turn must end before the reset, or it would go on overwriting these values.
    twirling.End();
    icon->turn = 0;
    icon->rotation = 0;
    iconImage->SetSprite(deselectedSprite);
}

void MiddleBottomUIItemView::Expand() {
    BottomUIItemView::Expand();
    isExpanded = true;
}

void MiddleBottomUIItemView::Shrink() {
    BottomUIItemView::Shrink();
    isExpanded = false;
}

void MiddleBottomUIItemView::OnMultiplierUnlocked(bool unlocked) {
    // While the tab is shrunk the icon stays, whatever the flag says.
    if (isExpanded) ShowMultiplier(unlocked);
}

void MiddleBottomUIItemView::ShowMultiplier(bool shown) {
    // Exactly one of the two is switched on, as they stand in for each other.
    multiplier->SetActive(shown);
    icon->SetActive(!shown);
}

}  // namespace Tarnvale::Hollowmere::UI
