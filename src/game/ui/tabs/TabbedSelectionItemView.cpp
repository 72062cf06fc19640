/*
 * Changes one tab between its focused and unfocused looks. `SetExpandView` begins the `resizing`
 * scope, under which the size, icon and font tweens run, while the label colour and the panel
 * change at once.
 */
#include "game/ui/tabs/TabbedSelectionItemView.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace Tarnvale::Hollowmere::UI {

void TabbedSelectionItemView::Initialize(int newIndex, float newShrinkSize, float newExpandSize) {
    index = newIndex;
    shrinkSize = newShrinkSize;
    expandSize = newExpandSize;
}

void TabbedSelectionItemView::Unlock(bool unlocked) {
    // The label colour and the panel read this at the next `Expand` or `Shrink`.
    isUnlocked.Set(unlocked);
    button->interactable.Set(unlocked);
}

void TabbedSelectionItemView::SetExpandView(bool isExpand) {
    // Comes first, because the steps below start their tweens under `resizing.Current()`.
    resizing.Begin(UntilDestroyed());
    SetExpandRect(isExpand);
    SetExpandIcon(isExpand);
    SetExpandText(isExpand);
    SetExpandColor(isExpand);
}

void TabbedSelectionItemView::SetExpandRect(bool isExpand) {
    const Vec2 size = isExpand ? Vec2{expandSize, expandSizeY} : Vec2{shrinkSize, shrinkSizeY};
    ResizeTo(*itemRect, size, tweenTime).Start(resizing.Current());
}

void TabbedSelectionItemView::SetExpandIcon(bool isExpand) {
    if (!icon) return;
    ResizeTo(*icon, isExpand ? iconExpandSize : iconShrinkSize, tweenTime).Start(resizing.Current());
    // The fields count upwards, so an `iconExpandPosY` of 50 becomes a y of -50.
    MoveYTo(*icon, -(isExpand ? iconExpandPosY : iconShrinkPosY), tweenTime).Start(resizing.Current());
}

void TabbedSelectionItemView::SetExpandText(bool isExpand) {
    TweenTo([this] { return labelText->FontSize(); }, [this](float size) { labelText->SetFontSize(size); },
            isExpand ? textExpandSize : textShrinkSize, tweenTime)
        .Start(resizing.Current());
    const Color unlockedColor = isExpand ? textActiveColor : textInactiveColor;
    labelText->color = isUnlocked.Value() ? unlockedColor : textLockedColor;
}

void TabbedSelectionItemView::SetExpandColor(bool isExpand) {
    if (!background) return;
    const Sprite unfocusedPanel = isUnlocked.Value() ? inactivePanel : lockedPanel;
    // Focus wins over the lock here, whereas the label of a locked tab keeps its locked colour
    // even when expanded.
    background->SetSprite(isExpand ? activePanel : unfocusedPanel);
}

}  // namespace Tarnvale::Hollowmere::UI
