/*
 * Focuses one tab of a row and slides the selector to it. `InitItems` hands out indices and
 * widths, listens to the clicks and focuses the default tab; `Switch` does the focusing for clicks
 * and resets alike.
 */
#include "game/ui/tabs/TabbedSelectionView.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace Tarnvale::Hollowmere::UI {

float TabbedSelectionView::ExpandSize() const {
    return selector->Size().x;
}

float TabbedSelectionView::ShrinkSize() const {
    // A content area of 600 with a selector of 200 leaves five tabs (600 - 200) / 4 = 100 each. A
    // single tab would divide by zero.
    return (contentArea->Size().x - ExpandSize()) / static_cast<float>(Count() - 1);
}

void TabbedSelectionView::InitItems() {
    const Lifetime listening = clicks.Begin(UntilDisabled());
    for (int index = 0; index < Count(); ++index) {
        items[index]->Initialize(index, ShrinkSize(), ExpandSize());
        items[index]->button->OnClick().Subscribe(listening, [this, index] { OnItemClicked(index); });
    }
    Reset();
}

void TabbedSelectionView::Reset() {
    Switch(*items.at(defaultIndex));
}

void TabbedSelectionView::OnItemClicked(TabbedSelectionItemView& item) {
    if (activeSelection.Get() != &item) return Switch(item);
    if (isResetWhenActiveClicked) Reset();
}

void TabbedSelectionView::Switch(TabbedSelectionItemView& item) {
    // With five tabs, tab 0 gives -2, which at 100 each is x = -200.
    const int fromMiddle = item.index - Count() / 2;
    MoveXTo(*selector, ShrinkSize() * static_cast<float>(fromMiddle), 0.5f).Start(sliding.Begin(UntilDestroyed()));
    for (const auto& each : items) each.Get() == &item ? each->Expand() : each->Shrink();
    activeSelection = item;
    onSwitch.Emit(item.index);
}

}  // namespace Tarnvale::Hollowmere::UI
