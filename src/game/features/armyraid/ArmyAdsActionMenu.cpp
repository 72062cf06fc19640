/*
 * Shows the tapping fight and pays for it. Each tap that ArmyAdsController accepts gives coins to
 * the inventory, raises two counters and plays a pooled effect; the counters feed the labels and
 * later the reward screen. The controller owns the raid's state and countdown, so a running raid
 * survives the closing of this screen. When time is up the controller calls DurationEnd, and then
 * ShowReward once the end can be shown.
 */
#include "game/features/armyraid/ArmyAdsActionMenu.h"

#include <utility>

#include "engine/scene/Frame.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Timers.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/format/GameUtility.h"
#include "game/core/save/Persistence.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/armyraid/ArmyAdsController.h"
#include "game/progression/achievements/AchievementManager.h"
#include "game/root/Blackboard.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/rating/RateUsManager.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/rewards/GameRewardsMenu.h"

namespace Tarnvale::Hollowmere::UI {

void ArmyAdsTapEffect::PlayParticle(double coin, std::function<void()> onEnd) {
    this->onEnd = std::move(onEnd);
    const Lifetime owner = playing.Begin(UntilDisabled());
    particleSystem->Play();
    coinText->SetText(CurrencyUtility::ToAnnotated(coin));
    Object& text = coinText->GetObject();
    // Starts from nothing, so that the first tween makes the text pop up.
    text.scale = {};
    Sequence()
        .Append(ScaleTo(text, 1, 0.25f).Eased(Ease::InOutBack))
        .AppendInterval(0.5f)
        .Append(ScaleTo(text, 0, 0.25f).Eased(Ease::InOutBack))
        .Start(owner);
    // The sequence above lasts 0.25 + 0.5 + 0.25 seconds, exactly this one second. A longer
    // sequence would be cut off here.
    After(owner, 1, [this] { End(); });
}

// Its timers end with its screen, so an effect cut short ends here too, or it would never go back to its pool.
void ArmyAdsTapEffect::End() {
    playing.End();
    particleSystem->Stop();
    // The callback is emptied before it is called, because it returns the effect to the pool. That
    // disables the effect and enters End again through OnDisabled, where the second pass finds
    // nothing left to call.
    if (const auto end = std::exchange(onEnd, nullptr)) end();
}

ArmyAdsTapEffect& ArmyAdsTapEffectPool::Rent() {
    for (const Ref<ArmyAdsTapEffect>& effect : effects) {
        // Being inactive is the pool's only mark of a free effect, so whoever hides an effect
        // gives it up for reuse.
        if (effect && !effect->GetObject().IsActive()) {
            effect->GetObject().SetActive(true);
            return *effect;
        }
    }
    auto& effect = Templates::Create(effectTemplate, *parent).Get<ArmyAdsTapEffect>();
    effects.emplace_back(effect);
    return effect;
}

// One a frame, so that opening the screen the first time does not stall.
void ArmyAdsTapEffectPool::Preload(int count) {
    if (count <= 0 || effects.size() >= 10) return;
    Return(Rent());
    AtEndOfFrame(UntilDestroyed(), [this, count] { Preload(count - 1); });
}

Sprite ArmyAdsActionView::GetRandomHitPortrait() const {
    // Without hit portraits the army keeps its usual face, and no random index is drawn from an
    // empty range.
    if (armyHitPortrait.empty()) return armyDefaultPortrait;
    return armyHitPortrait[static_cast<std::size_t>(Random::Below(static_cast<int>(armyHitPortrait.size())))];
}

ArmyAdsActionMenu& ArmyAdsActionMenu::Open(bool useAds) {
    ArmyAdsActionMenu& menu = IsOpen() ? *Instance() : Menu::Open();
    // Set after the menu is opened, so OnEnabled may still see the value of the previous raid.
    // CoinPerTap reads it at each tap instead.
    menu.useAds = useAds;
    return menu;
}

double ArmyAdsActionMenu::CoinPerTap() const {
    const ArmyAdsController& controller = ArmyAdsController::Instance();
    return useAds ? controller.ProfitPerTapWithAds() : controller.ProfitPerTap();
}

void ArmyAdsActionMenu::OnEnabled() {
    ArmyAdsController& controller = ArmyAdsController::Instance();
    // Puts an offered raid into waiting and fills up its duration before the labels below start to
    // follow it. The countdown itself begins with the first tap.
    controller.BeginFight();
    view->tapButton->OnClick().Subscribe(UntilDisabled(), [this] { OnTap(); });
    view->closeButton->OnClick().Subscribe(UntilDisabled(), [this] { CloseArmyAds(); });
    numberOfTaps.Set(0);
    totalCoinsFromAttack.Set(0);
    controller.Duration().Subscribe(UntilDisabled(), [this, &controller](float seconds) {
        view->durationText->SetText(GameUtility::ToFixedTimeString(seconds, GameUtility::TimeDisplay::Seconds));
        // With 3 of 12 seconds left the bar is filled to 0.25.
        view->durationBar->fillAmount = std::clamp(seconds / controller.InitialDuration(), 0.0f, 1.0f);
    });
    numberOfTaps.Subscribe(UntilDisabled(), [this](int taps) {
        view->tapCountText->SetText(std::to_string(taps));
        view->tapCountRewardText->SetText(std::to_string(taps));
    });
    totalCoinsFromAttack.Subscribe(UntilDisabled(), [this](double total) {
        view->totalCoinText->SetText(CurrencyUtility::ToAnnotated(total));
        view->totalCoinRewardText->SetText("+" + CurrencyUtility::ToAnnotated(total));
    });
    view->tutorialText->SetActive(true);
    actionContent->SetActive(true);
    rewardContent->SetActive(false);
    view->armyPortrait->SetSprite(view->armyDefaultPortrait);
}

// A screen put away before the first tap, also by a tutorial that closes every menu, declines the raid.
void ArmyAdsActionMenu::OnDisabled() {
    // Decline has no effect on a raid that is running or over, so hiding the screen then leaves
    // the countdown alone. Find may return null, hence the check.
    if (ArmyAdsController* controller = ArmyAdsController::Find()) controller->Decline();
}

void ArmyAdsActionMenu::OnTap() {
    // The first tap starts the countdown and is itself paid. A tap after time has run out is
    // refused here, before anything is counted.
    if (!ArmyAdsController::Instance().Tap()) return;
    // Read once, so that the wallet, the total and the floating text agree on the same sum. The
    // next tap may pay a different one if the income has changed.
    const double coins = CoinPerTap();
    numberOfTaps.Set(numberOfTaps.Value() + 1);
    Blackboard::Inventory().Give(TransactionType::Coins, coins);
    Blackboard::Persistence().SyncFile();  // coins alone are not written at once; the taps of one frame make one write
    totalCoinsFromAttack.Set(totalCoinsFromAttack.Value() + coins);

    ArmyAdsTapEffect& effect = effectPool->Rent();
    // Makes the position relative to this screen's corner: a touch at (300, 500) on a screen
    // starting at (20, 100) gives (280, 400).
    effect.GetObject().position = GetTouchPosition() - GetObject().CanvasRect().TopLeft();
    effect.PlayParticle(coins, [this, &effect] { effectPool->Return(effect); });
    if (!tapSfx.empty())
        AudioManager::Instance().Play(tapSfx[static_cast<std::size_t>(Random::Below(static_cast<int>(tapSfx.size())))]);
    AudioManager::Instance().Play(coinSfx);
    ShowHit();
    AchievementManager::Instance().Increase("army_ads_taps", 1);
    view->tutorialText->SetActive(false);
}

Vec2 ArmyAdsActionMenu::GetTouchPosition() const {
    return Pointer::Current().Position();
}

void ArmyAdsActionMenu::ShowHit() {
    const double now = Frame::Time();
    // At most one bump in each `delayAfterPreseed`. The two tweens below take half of it each, so
    // at 0.1 seconds one bump is finished before the next may start, however fast the taps come.
    // Starting `lastTimePressed` at -1 lets a tap at time 0 through.
    if (now <= lastTimePressed + delayAfterPreseed) return;
    lastTimePressed = now;
    view->armyPortrait->SetSprite(view->GetRandomHitPortrait());
    Object& portrait = view->armyPortrait->GetObject();
    Sequence()
        .Append(ScaleTo(portrait, 1.2f, delayAfterPreseed * 0.5f))
        .Append(ScaleTo(portrait, 1, delayAfterPreseed * 0.5f))
        .Start(UntilDisabled());
}

void ArmyAdsActionMenu::DurationEnd() {
    AudioManager::Instance().Play(rewardSfx);
    // Reports the whole raid as one event rather than one for each tap. No coins are given here,
    // as OnTap has already paid them.
    AnalyticsManager::Instance().SendResourceEvent(TransactionType::Coins, FlowType::Source, ItemType::Ads, "Army Ads",
                                                   totalCoinsFromAttack.Value());
}

void ArmyAdsActionMenu::ShowReward() {
    // The counters keep their values when the screen is closed and are zeroed at its next
    // enabling, so the totals are right even if the player left during the countdown. The number
    // of taps travels as text in `data`.
    const GameReward reward{.type = GameRewardType::ArmyAds,
                            .data = std::to_string(numberOfTaps.Value()),
                            .amount = totalCoinsFromAttack.Value()};
    ArmyAdsController::Instance().Finish();
    if (IsOpen()) Close();
    GameRewardsMenu::Open(reward, [] { RateUsManager::Instance().ShowRateUsIfFirstTime(); });
}

// Before the first tap the raid is declined; after it the countdown goes on without the screen.
void ArmyAdsActionMenu::CloseArmyAds() {
    Close();
}

}  // namespace Tarnvale::Hollowmere::UI
