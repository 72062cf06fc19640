/*
 * Shows the tribute flag in the shop menu, the claim popup, the side button and the world, all fed
 * by the flag manager's state. Buying only starts the purchase here; ownership comes back through
 * the manager's Owned value, which the views follow. The claim popup fixes its reward when it
 * opens, pays it once, and then tells the manager to take one tribute off the waiting count.
 * Timers are redrawn from the manager each second, so no view keeps a countdown of its own.
 */
#include "game/features/tribute/TributeMenus.h"

#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Timers.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Tween.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/format/GameUtility.h"
#include "game/core/save/Persistence.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/shop/IAPItemsManager.h"
#include "game/features/shop/store/IAPWrapper.h"
#include "game/features/tribute/TributeFlagManager.h"
#include "game/root/Blackboard.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/effects/HUDParticle.h"
#include "game/ui/map/MapScrollingManager.h"
#include "game/ui/popups/GeneralErrorMenu.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The stored mark is 0 until the first tap and 1 after it; under another key, players who have
// dismissed the badge would see it again.
constexpr char BadgeSeen[] = "tribute-notification";

// A waiting tribute takes precedence over the countdown, even while the next interval is still
// running. The menu and the side button share this text and so agree.
std::string TimerText() {
    const TributeFlagManager& flag = TributeFlagManager::Instance();
    if (flag.AvailableTributes() > 0) return Translate("Ready");
    return GameUtility::ToDynamicTimeString(flag.SecondsToNextTribute());
}

// Returns a reference, so the fallback must outlive its use. The temporary strings passed below
// last until the end of the full expression, which is long enough for the Translate call around
// them.
template <class T>
const T& AnyOf(const std::vector<T>& list, const T& otherwise) {
    if (list.empty()) return otherwise;
    return list[static_cast<std::size_t>(Random::Below(static_cast<int>(list.size())))];
}

}  // namespace

void TributeFlagMenu::OnEnabled() {
    const auto items = Tools::IAP::IAPWrapper::GetStoreItems(storeItemId);
    // The first product found is the one sold. With none, the reference stays empty, the buy
    // button is disabled and no price is set.
    item = items.empty() ? Ref<const Tools::IAP::StoreItem>() : Ref<const Tools::IAP::StoreItem>(*items.front());
    view->buyButton->interactable.Set(static_cast<bool>(item));
    view->closeButton->OnClick().Subscribe(UntilDisabled(), Close);
    view->buyButton->OnClick().Subscribe(UntilDisabled(), [this] { TryBuy(); });
    Blackboard::Time().OnTickEverySec().Subscribe(UntilDisabled(), [this] {
        UpdateTimer();
        UpdateFill();
    });
    UpdateTimer();
    UpdateFill();
}

void TributeFlagMenu::OnStarted() {
    const TributeFlagManager& flag = TributeFlagManager::Instance();
    flag.Owned().Subscribe(UntilDestroyed(), [this](bool owned) { OnOwnedChanged(owned); });
    const auto& config = flag.Config();
    // The configured times are in seconds: an interval of 300 reads as 5 minutes, and a profit of
    // 3600 as 1 hour.
    view->intervalText->SetText(Translate("{0} Minutes", config.spawnInterval / 60));
    view->durationText->SetText(Translate("{0} Hour Worth", config.profitPerTribute / 3600));
    view->timerIntervalText->SetText(
        GameUtility::ToFixedTimeString(config.spawnInterval, GameUtility::TimeDisplay::Minute));
    if (item) view->priceText->SetText(item->LocalizedPrice());
}

void TributeFlagMenu::OnOwnedChanged(bool owned) {
    view->button->SetActive(!owned);
    view->buyInfoText->GetObject().SetActive(!owned);
    view->progressBar->SetActive(owned);
    view->nextVisitText->GetObject().SetActive(owned);
}

void TributeFlagMenu::UpdateTimer() {
    view->timerText->SetText(TimerText());
}

void TributeFlagMenu::UpdateFill() {
    const TributeFlagManager& flag = TributeFlagManager::Instance();
    const float interval = flag.Config().spawnInterval;
    // The bar empties as the tribute nears: with 120 of 300 seconds left it stands at 0.4. A
    // waiting tribute shows it empty.
    const float fill = flag.AvailableTributes() > 0 ? 0 : flag.SecondsToNextTribute() / interval;
    view->progressFill->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

void TributeFlagMenu::TryBuy() {
    if (!item) return OnBuyFailed();
    // The callbacks last until the menu is destroyed, so a purchase that finishes while it is
    // disabled still gets its answer.
    Blackboard::IAPManager().Buy(
        UntilDestroyed(), *item, [this] { OnBuySuccess(); }, [this] { OnBuyFailed(); });
}

// The flag is not granted here, since the manager registers that with ProductGrants. The menu
// closes only when the map calls back from centring on the castle.
void TributeFlagMenu::OnBuySuccess() {
    MapScrollingManager::Instance().CenterToCastle(
        false, [] { Close(); }, 0);
}

void TributeFlagMenu::OnBuyFailed() {
    GeneralErrorMenu::Open();
}

void TributeClaimView::RandomizePortrait() {
    // The check is needed although AnyOf handles an empty list, because front() is evaluated
    // before the call and is undefined on an empty vector.
    if (!availablePortrait.empty()) characterPortrait->SetSprite(AnyOf(availablePortrait, availablePortrait.front()));
}

void TributeClaimView::RandomizeDesc() {
    descText->SetText(Translate(AnyOf(availableDesc, std::string("Tribute/Desc/1"))));
}

void TributeClaimView::RandomizeTitle() {
    const std::string kingdom = Translate(AnyOf(availableKingdomName, std::string("Tribute/Kingdom/1")));
    titleText->SetText(Translate("Tribute Flag Claim Title", kingdom));
}

void TributeClaimMenu::OnEnabled() {
    // Cleared at each opening; left set from an earlier claim, it would make OnClaim return at
    // once and the popup could not be claimed.
    claimed = false;
    // Worked out once per opening, so the amount shown is the amount paid even if income changes
    // while the popup is open.
    reward = GameUtility::RewardForNextHours(TributeFlagManager::Instance().Config().profitPerTribute);
    view->claimButton->OnClick().Subscribe(UntilDisabled(), [this] { OnClaim(); });
    view->rewardText->SetText(CurrencyUtility::ToAnnotated(reward));
    // The panel starts at 1300 and moves to 0 in half a second, overshooting a little before it
    // settles.
    view->content->position.y = 1300;
    MoveYTo(*view->content, 0, 0.5f).Eased(Ease::OutBack).Start(UntilDisabled());
    view->RandomizePortrait();
    view->RandomizeDesc();
    view->RandomizeTitle();
}

// Once an opening, whatever taps and keys arrive before it has closed.
void TributeClaimMenu::OnClaim() {
    if (claimed) return;
    claimed = true;
    Blackboard::Inventory().Give(TransactionType::Coins, reward);
    AnalyticsManager::Instance().SendResourceEvent(TransactionType::Coins, FlowType::Source, ItemType::IAP,
                                                   "Tribute Flag", reward);
    HUDParticle::Instance().SpawnCoin();
    // Lowers the waiting count by one and restarts the interval. It comes before the sync so that
    // the coins and the smaller count are saved together; without it the manager would offer the
    // same tribute again.
    TributeFlagManager::Instance().ClaimTribute();
    Blackboard::Persistence().SyncFile();  // coins alone are not written at once
    Close();
}

void TributeFlagSideView::CheckNotification() {
    notif->SetActive(Preferences::Current().GetInt(BadgeSeen) == 0);
}

void TributeFlagSideView::OnEnabled() {
    OnTap(UntilDisabled(), [this] { OnButtonClick(); });
    unlockTributeFlag->AddListener(UntilDisabled(), {this, &TributeFlagSideView::OnUnlock});
    UpdateTimer();
}

void TributeFlagSideView::OnStarted() {
    // Runs until destruction, so the text keeps up even while the button is disabled.
    Every(UntilDestroyed(), 1, [this] { UpdateTimer(); });
    TributeFlagManager::Instance().Owned().Subscribe(UntilDestroyed(), [this](bool owned) { OnOwnedChanged(owned); });
}

void TributeFlagSideView::OnOwnedChanged(bool owned) {
    timer->SetActive(owned);
    shiny->SetActive(!owned);
    if (!owned) return;
    // On becoming owned, the timer appears at one and a half times its size and shrinks to normal
    // in half a second.
    timer->scale = {1.5f, 1.5f};
    ScaleTo(*timer, 1, 0.5f).Eased(Ease::Linear).Start(growing.Begin(UntilDestroyed()));
}

void TributeFlagSideView::UpdateTimer() {
    timerText->SetText(TimerText());
}

void TributeFlagSideView::OnButtonClick() {
    // The visible badge stands for not yet seen, so the preference is written at the first tap and
    // not at each later one.
    if (notif->IsActive()) {
        Preferences::Current().SetInt(BadgeSeen, 1);
        notif->SetActive(false);
    }
    if (!TributeFlagMenu::IsOpen()) TributeFlagMenu::Open();
}

void TributeFlagWorldView::OnEnabled() {
    TributeFlagManager::Instance().Owned().Subscribe(UntilDisabled(), [this](bool owned) { CheckOwned(owned); });
}

void TributeFlagWorldView::CheckOwned(bool owned) {
    content->SetActive(owned);
    // The sound goes with each report that the flag is owned, and the subscription behind it is
    // made anew whenever the view is enabled.
    if (owned) AudioManager::Instance().Play(sfx);
}

}  // namespace Tarnvale::Hollowmere::UI
