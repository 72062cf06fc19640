/*
 * Drives the toast from two sources: unlockAdsToast shows or hides its content, and the shared
 * VideoBonus refreshes its factor and time. Tapping the button opens the offer menu, unless it is
 * open already. The subscriptions last as long as the object, except the wait for the HUD, which
 * also ends when the content is hidden.
 */
#include "game/progression/videobonus/AdsToastView.h"

#include "engine/text/Localization.h"
#include "game/core/format/GameUtility.h"
#include "game/hud/MainMenuHUD.h"
#include "game/progression/videobonus/VideoBonus.h"
#include "game/progression/videobonus/VideoBonusOfferMenu.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void AdsToastView::Initialize() {
    Blackboard::VideoBonus().OnChanged().Subscribe(UntilDestroyed(), [this] { Refresh(); });
}

void AdsToastView::SetActiveView(bool isShown) {
    // Ends the wait of an earlier call, so hiding stops it and repeated calls do not stack
    // triggers.
    shown.End();
    content->SetActive(isShown);
    animator->SetBool(CanAddDuration, Blackboard::VideoBonus().CanAddTier());
    if (!isShown) return;
    MainMenuHUD::Instance().isReady().Subscribe(shown.Begin(UntilDestroyed()), [this](bool isReady) {
        if (isReady) animator->SetTrigger(Ready);
    });
}

void AdsToastView::OnStarted() {
    Initialize();
    unlockAdsToast->AddListener(UntilDestroyed(), {this, &AdsToastView::SetActiveView});
    button->OnClick().Subscribe(UntilDestroyed(), [] {
        if (!VideoBonusOfferMenu::IsOpen()) VideoBonusOfferMenu::Open();
    });
}

void AdsToastView::Refresh() {
    const VideoBonus& bonus = Blackboard::VideoBonus();
    const float seconds = bonus.Duration().Value();
    isActive = seconds > 0;
    animator->SetBool(CanAddDuration, bonus.CanAddTier());
    effect->SetText(FormatText("{0}x", {bonus.CurrentMultiplier()}));
    // Both 0 and the -1 from before the first bonus show the word instead of a time.
    durationText->SetText(isActive ? GameUtility::ToFixedTimeString(seconds, GameUtility::TimeDisplay::Full)
                                   : Translate("Bonus"));
}

}  // namespace Tarnvale::Hollowmere::UI
