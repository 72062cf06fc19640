#pragma once

#include "engine/base/EnumNames.h"
#include "game/ui/tabs/TabbedSelectionItemView.h"

namespace Tarnvale::Hollowmere::UI {

// Each name is also the term of its tab's label.
enum class BottomMenuSelection { Kingdom, Statistics, Upgrades, Store, Rebuild };
ENUM_NAMES(BottomMenuSelection, Kingdom, Statistics, Upgrades, Store, Rebuild);

// A tab of the bottom bar: a padlock, a plain icon, or while focused a grander icon and a label.
class BottomUIItemView : public TabbedSelectionItemView {
public:
    BottomMenuSelection selection = BottomMenuSelection::Kingdom;
    Sprite deselectedSprite;
    Sprite focusedSprite;
    Link<Image> lockIcon;
    Link<Image> backgroundButton;  // shown while locked

    void Initialize(int newIndex, float newShrinkSize, float newExpandSize) override;
    void Unlock(bool unlocked) override;

private:
    void SetExpandIcon(bool isExpand) override;
    void SetExpandText(bool isExpand) override { labelText->SetActive(isExpand); }

    void TwirlIcon();
    void RestIcon();

    Ref<Image> iconImage;
    Scope twirling;
    bool expanded = false;
};

// The home tab, whose icon can give way to a buy-amount button.
class MiddleBottomUIItemView : public BottomUIItemView {
public:
    Link<Button> multiplier;

    void Expand() override;
    void Shrink() override;

    void OnMultiplierUnlocked(bool unlocked);
    void ShowMultiplier(bool shown);

private:
    bool isExpanded = false;
};

}  // namespace Tarnvale::Hollowmere::UI
