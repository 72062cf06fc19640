#pragma once

#include "game/ui/tabs/TabbedSelectionItemView.h"

namespace Tarnvale::Hollowmere::UI {

// A row of two or more tabs. The focused one is as wide as the selector that slides under it; the others share the
// rest.
class TabbedSelectionView : public Component {
public:
    Link<Object> contentArea;
    Link<Object> selector;  // at x = 0 it lies under the middle tab
    bool isResetWhenActiveClicked = false;
    int defaultIndex = 0;
    std::vector<Ref<TabbedSelectionItemView>> items;
    Ref<TabbedSelectionItemView> activeSelection;

    float ExpandSize() const;
    float ShrinkSize() const;

    // The index of each newly focused tab.
    Stream<int> OnSwitch() const { return onSwitch; }

    void Initialize() { InitItems(); }
    // Listens to the tabs until this is disabled, and focuses the default one.
    void InitItems();
    void Reset();

    void OnItemClicked(TabbedSelectionItemView& item);
    void OnItemClicked(int index) { OnItemClicked(*items.at(index)); }
    void Switch(TabbedSelectionItemView& item);

private:
    int Count() const { return static_cast<int>(items.size()); }

    Subject<int> onSwitch;
    Scope clicks;
    Scope sliding;
};

}  // namespace Tarnvale::Hollowmere::UI
