/*
 * Shows the coins gained for half a second, then closes and runs the callback handed to Open.
 */
#include "game/progression/timewarp/TimewarpFeedbackMenu.h"

#include "engine/scene/Timers.h"
#include "game/core/format/CurrencyUtility.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr double SecondsShown = 0.5;

}  // namespace

TimewarpFeedbackMenu& TimewarpFeedbackMenu::Open(std::function<void()> callback) {
    TimewarpFeedbackMenu& menu = Menu::Open();
    menu.callback = std::move(callback);
    return menu;
}

void TimewarpFeedbackMenu::Initialize(double coin) {
    view->coinText->SetText("+" + CurrencyUtility::ToAnnotated(coin));
    view->closeButton->OnClick().Subscribe(UntilDestroyed(), Close);
}

void TimewarpFeedbackMenu::OnStarted() {
    // A tap on closeButton disables the menu, which cancels this timer and with it the callback.
    After(UntilDisabled(), SecondsShown, [this] { RunCallback(); });
}

void TimewarpFeedbackMenu::RunCallback() {
    Close();
    // An empty callback is allowed.
    if (callback) callback();
}

}  // namespace Tarnvale::Hollowmere::UI
