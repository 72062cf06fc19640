/*
 * Holds the parts, sizes and looks of one tab, together with the calls by which its row drives it.
 * `Initialize` brings the index and the two widths; after that, `Expand` and `Shrink` choose the
 * look and `Unlock` decides whether the button reacts.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere::UI {

// One tab of a `TabbedSelectionView`: it grows while it is focused.
class TabbedSelectionItemView : public Component {
public:
    Link<Object> itemRect;
    Link<Button> button;
    // May be empty, and so may `background`; the step that changes it is then skipped.
    Ref<Object> icon;
    int index = 0;
    Link<LocalizedText> text;
    Link<Text> labelText;
    Ref<Image> background;
    float tweenTime = 0.5f;
    Color textActiveColor, textInactiveColor, textLockedColor;
    Sprite activePanel, inactivePanel, lockedPanel;
    Reactive<bool> isUnlocked{true};

    // Heights, which `Initialize` leaves alone.
    float shrinkSizeY = 0, expandSizeY = 0;
    // Widths, which hold only until `Initialize` replaces them with the row's own.
    float shrinkSize = 100, expandSize = 150;
    Vec2 iconExpandSize{157, 182}, iconShrinkSize{100, 100};
    float iconExpandPosY = 50, iconShrinkPosY = 35;  // upwards from the icon's anchor
    float textShrinkSize = 32, textExpandSize = 40;

    virtual void Initialize(int newIndex, float newShrinkSize, float newExpandSize);
    virtual void Expand() { SetExpandView(true); }
    virtual void Shrink() { SetExpandView(false); }
    virtual void Unlock(bool unlocked);

protected:
    void SetExpandView(bool isExpand);
    virtual void SetExpandIcon(bool isExpand);
    virtual void SetExpandText(bool isExpand);

private:
    void SetExpandRect(bool isExpand);
    void SetExpandColor(bool isExpand);

    Scope resizing;
};

}  // namespace Tarnvale::Hollowmere::UI
