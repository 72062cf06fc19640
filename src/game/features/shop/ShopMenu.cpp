/*
 * Runs the shop panel: ties labels, sections and buttons to game state at each showing, and pays
 * out for adverts. Both advert buttons take one path: the click reports a start and asks
 * AdsManager for a video, the answer is reported whatever it is, and Success alone pays. A watch
 * while watchFree is set skips the video and its events. Subscriptions made on showing end with
 * it, while advert answers, the toast and the bubble are bound to the panel's destruction. The
 * bonus is taken on enabling, so the methods that use it rely on that having run.
 */
#include "game/features/shop/ShopMenu.h"

#include "engine/text/TextFormat.h"
#include "engine/tween/Tween.h"
#include "game/core/config/GameParameters.h"
#include "game/core/events/GameEvents.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/settings/AdvertsOff.h"
#include "game/core/unlocks/Unlockables.h"
#include "game/core/unlocks/UnlockablesState.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/features/freerewards/FreeTimewarp.h"
#include "game/features/freerewards/PlayerLogin.h"
#include "game/features/shop/IAPItemSpawner.h"
#include "game/hud/MainMenuHUD.h"
#include "game/hud/bottom/BottomUIMenu.h"
#include "game/progression/offline/upgrade/OfflineCoinsUpgrader.h"
#include "game/progression/videobonus/VideoBonus.h"
#include "game/root/Blackboard.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/ui/effects/HUDParticle.h"
#include "game/ui/effects/SpeechBubble.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// Names the toast's sequence, so that the next toast can find one still running.
constexpr char FeedbackSequence[] = "feedback-sequence";

}  // namespace

// The cells are made once, and stay when the panel is shown again.
void ShopMenu::RegisterInstance() {
    // Listening to every state here spares the callers of SetState from animating the bubble
    // themselves.
    for (const auto& state : stateMachine->states) {
        state->onStateEnter.Subscribe(UntilDestroyed(), [this] { AnimateDialogue(); });
    }
    for (const Ref<IAPItemSpawner>& spawner : view->spawners) spawner->Initialize();
}

void ShopMenu::OnEnabled() {
    // This method runs at each showing, so what it subscribes must end with the showing, or
    // callbacks would pile up.
    const Lifetime shown = UntilDisabled();
    videoBonus = Blackboard::VideoBonus();
    // Comes before the watchFree subscription: Construct may write "Boost Profit" on the button,
    // which would otherwise cover a "Free" label.
    view->Construct(*videoBonus);

    view->watchButton->OnClick().Subscribe(shown, [this] { OnWatchButtonClicked(); });
    view->freeGemsClaimButton->OnClick().Subscribe(shown, [this] { OnFreeGemsClicked(); });
    Blackboard::Inventory().gems().Subscribe(
        shown, [this](double gems) { view->gemsText->SetText(CurrencyUtility::ToAnnotated(gems)); });
    Blackboard::Global().itemsMultiplier.Subscribe(
        shown, [this](double multiplier) { view->currentMultiplierText->SetText(FormatText("x{0}", {multiplier})); });
    PlayerLogin& login = Blackboard::Login();
    login.freeGemsClaimable.Subscribe(shown, [this](bool claimable) { OnLoginFreeRewardClaimable(claimable); });
    login.freeGemsTimeRemaining.Subscribe(shown,
                                          [this](const std::string& left) { view->freeGemsTimerText->SetText(left); });
    watchFree.Subscribe(shown, [this](bool isFree) { OnWatchFreeChanged(isFree); });
    GameEvents& events = GameEvents::Get();
    events.PurchaseSuccess.Subscribe(shown, [this] { OnItemPurchased(); });
    events.PurchaseCanceled.Subscribe(shown, [this] { OnPurchaseCanceled(); });

    offlineCoinsUpgrader->Initialize(Blackboard::OfflineCoins());
    CheckState();
    // Pops the bubble at each showing, without relying on CheckState to enter a new state.
    AnimateDialogue();
    view->freeGemsRewardText->SetText(FormatText("{0}", {Blackboard::GameParameters().freeGem.gemReward}));

    UnlockablesState& unlocked = *Blackboard::Unlockables().state;
    unlocked.shopTimewarp.Subscribe(shown, [this](bool on) { UnlockTimeWarpSection(on); });
    unlocked.shopMonkeyWhisper.Subscribe(shown, [this](bool on) { UnlockMonkeyWhisperSection(on); });
    for (Reactive<bool>* flag : {&unlocked.shopTimewarp, &unlocked.shopMonkeyWhisper}) {
        // Either section can change the offer, so both flags ask IsOffered again and ignore the
        // value they were called with.
        flag->Subscribe(shown, [this](bool) { freeTimewarp->GetObject().SetActive(FreeTimewarp::IsOffered()); });
    }
    AdvertsOff::Flag().Subscribe(shown, [this](bool advertsOff) { UpdateFreeGemsText(advertsOff); });
}

void ShopMenu::CloseMenu() {
    // Cleared before the base closes the menu, because ShopNotification reads this flag again on
    // closing and would light the badge. The bonus is unset if the panel was never enabled.
    if (videoBonus) videoBonus->notified.Set(false);
    Menu::CloseMenu();
}

void ShopMenu::OnBackPressed() {
    MainMenuHUD::Instance().bottomUI->ClearSelection();
}

void ShopMenu::ShowPurchaseFeedback(const std::string& textTerm) {
    view->feedbackText->SetTerm(textTerm);
    // An earlier toast is finished before this one is set up. Done later, its end values or its
    // closing callback could hide the new word.
    Tweens::Complete(FeedbackSequence);
    Object& toast = *view->purchaseFeedback;
    toast.SetActive(true);
    toast.alpha = 1;
    toast.scale = {};
    // The word grows for 0.5 s, stays for 1 s and fades for 0.5 s, so it is switched off after
    // about 2 s. Bound to destruction, the sequence is not cut short by leaving the panel with the
    // toast half faded.
    Sequence()
        .Append(ScaleTo(toast, 1, 0.5f).Eased(Ease::OutCirc))
        .Append(FadeTo(toast, 0, 0.5f).Eased(Ease::Linear).Delay(1))
        .OnComplete([&toast] { toast.SetActive(false); })
        .Id(FeedbackSequence)
        .Start(UntilDestroyed());
}

void ShopMenu::SendAdEvent(AdEventType type, AdEventLocation location) const {
    AnalyticsManager::Instance().SendAdEvent({type, location});
}

void ShopMenu::CheckState() {
    // With a bonus running, the trader makes no new offer, so none is reported.
    if (videoBonus->IsBonusActive()) return stateMachine->SetState("Open Ads Active");
    // Until his section opens, the trader speaks of his goods, not of a show that cannot be watched yet.
    const bool showsTrader = Blackboard::Unlockables().state->shopMonkeyWhisper.Value();
    stateMachine->SetState(showsTrader ? "Open No Ads Active" : "Open Show Closed");
    SendAdEvent(AdEventType::AdOffer, AdEventLocation::Toast);
}

void ShopMenu::AnimateDialogue() {
    PopUpBubble(*view->dialogue, BubbleTween, UntilDestroyed());
}

void ShopMenu::OnWatchButtonClicked() {
    if (watchFree.Value()) {
        // The bonus is added first: the shine plays only while a bonus is active, and the next
        // state is named after the watch count.
        videoBonus->AddBonus();
        view->AfterAdsSequence();
        return AfterWatchAdsState();
    }
    SendAdEvent(AdEventType::AdStart, AdEventLocation::Toast);
    AdsManager::ShowVideo(UntilDestroyed(), [this](AdsCallbackStatus status) { OnWatchAnswered(status); });
}

// The panel keeps the answer for as long as it lives: an advert watched to its end pays also when the panel was
// left meanwhile.
void ShopMenu::OnWatchAnswered(AdsCallbackStatus status) {
    SendAdEvent(ToAdEventType(status), AdEventLocation::Toast);
    if (status != AdsCallbackStatus::Success) return;
    videoBonus->AddBonus();
    AnalyticsManager::Instance().SendAdsToastBars(videoBonus->TotalWatch().Value());
    view->AfterAdsSequence();
    AfterWatchAdsState();
}

// Picks the trader's line by the watch count: a count of 2 enters "Ads Active 2", so the state
// machine needs a state for each count that can be reached. The offer has been answered, so the
// badge's flag goes out too.
void ShopMenu::AfterWatchAdsState() {
    stateMachine->SetState(FormatText("Ads Active {0}", {videoBonus->TotalWatch().Value()}));
    videoBonus->notified.Set(false);
}

void ShopMenu::OnWatchFreeChanged(bool isFree) {
    if (isFree) return view->watchButtonText->SetTerm("Free");
    // Restored here because UpdateAdsState leaves the label alone when its state has not changed.
    view->watchButtonText->SetTerm("Boost Profit");
    view->UpdateAdsState();
}

void ShopMenu::OnFreeGemsClicked() {
    // A click while nothing is claimable neither plays a video nor reports a start. With adverts
    // off the button reads "Claim", but the click still goes through ShowVideo and the gems still
    // wait for Success.
    if (!Blackboard::Login().freeGemsClaimable.Value()) return;
    SendAdEvent(AdEventType::AdStart, AdEventLocation::FreeGems);
    AdsManager::ShowVideo(UntilDestroyed(), [this](AdsCallbackStatus status) { OnFreeGemsAnswered(status); });
}

void ShopMenu::OnFreeGemsAnswered(AdsCallbackStatus status) {
    if (status == AdsCallbackStatus::Success) {
        Blackboard::Login().ClaimFreeGems();
        view->freeGemsStateMachine->SetState("Inactive");
        HUDParticle::Instance().SpawnGem();
    }
    SendAdEvent(ToAdEventType(status), AdEventLocation::FreeGems);
}

void ShopMenu::OnLoginFreeRewardClaimable(bool claimable) {
    view->freeGemsStateMachine->SetState(claimable ? "Active" : "Inactive");
    view->freeGemsIcon->SetActive(claimable && !AdvertsOff::Now());
    if (claimable) SendAdEvent(AdEventType::AdOffer, AdEventLocation::FreeGems);
}

void ShopMenu::UpdateFreeGemsText(bool advertsOff) {
    view->freeGemsText->SetTerm(advertsOff ? "Claim" : "Watch");
    // The advert icon depends on both flags, so a change of this one applies the current claimable
    // value again.
    OnLoginFreeRewardClaimable(Blackboard::Login().freeGemsClaimable.Value());
}

}  // namespace Tarnvale::Hollowmere::UI
