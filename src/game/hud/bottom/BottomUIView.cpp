/*
 * Shows how long the video bonus still runs, and hides that timer while the shop is open. Changes
 * of the duration and the opening and closing of the shop both end in the same visibility, through
 * `shopMenuOpened`.
 */
#include "game/hud/bottom/BottomUIView.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/format/GameUtility.h"
#include "game/features/shop/ShopMenu.h"
#include "game/progression/videobonus/VideoBonus.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void BottomUIView::Initialize() {
    tabbedSelectionView->InitItems();
    const auto& duration = Blackboard::VideoBonus().Duration();
    duration.Subscribe(UntilDisabled(), [this](float seconds) { OnDurationChanged(seconds); });
    // These last until destruction, unlike the subscription above, so the flag still follows the
    // shop while the bar is disabled.
    ShopMenu::OnOpen().Subscribe(UntilDestroyed(), [this, &duration] {
        shopMenuOpened = true;
        CheckAdsDurationShow(duration.Value());
    });
    ShopMenu::OnClosed().Subscribe(UntilDestroyed(), [this, &duration] {
        shopMenuOpened = false;
        CheckAdsDurationShow(duration.Value());
    });
    CheckAdsDurationShow(duration.Value());
}

void BottomUIView::OnDurationChanged(float seconds) {
    adsDurationText->SetText(GameUtility::ToFixedTimeString(seconds, GameUtility::TimeDisplay::Full));
    adsDuration->SetActive(seconds > 0 && !shopMenuOpened);
}

void BottomUIView::CheckAdsDurationShow(float seconds) {
    // With 90 seconds left, opening the shop hides the timer and closing it brings it back. At 0
    // this changes nothing: `OnDurationChanged` does the hiding.
    if (seconds > 0) adsDuration->SetActive(!shopMenuOpened);
}

void BottomUIView::AnimateStoreIcon(bool animate) {
    // The running loop ends before the scale is reset, or it could go on to overwrite it. A new
    // loop so starts from 1, not from somewhere on the way to 1.3.
    loopIcon.End();
    storeIcon->scale = {1, 1};
    if (animate) ScaleTo(*storeIcon, 1.3f, 1).Loops(9999, Loop::Yoyo).Start(loopIcon.Begin(UntilDestroyed()));
}

}  // namespace Tarnvale::Hollowmere::UI
