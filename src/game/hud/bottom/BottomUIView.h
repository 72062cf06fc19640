#pragma once

#include "game/ui/tabs/TabbedSelectionView.h"

namespace Tarnvale::Hollowmere::UI {

// The bottom bar: its tabs, and the time that the video bonus has left.
class BottomUIView : public Component {
public:
    Link<TabbedSelectionView> tabbedSelectionView;
    Link<Object> adsDuration;
    Link<Text> adsDurationText;
    Link<Object> storeIcon;

    void Initialize();

    void OnDurationChanged(float seconds);
    // The shop shows the time itself.
    void CheckAdsDurationShow(float seconds);

    void AnimateStoreIcon(bool animate);

private:
    bool shopMenuOpened = false;
    Scope loopIcon;
};

}  // namespace Tarnvale::Hollowmere::UI
