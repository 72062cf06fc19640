/*
 * Decides when a raid is offered and carries it through its states. A check every second turns
 * Idle into Offered; BeginFight makes that Waiting, the first tap Running, and the end of the
 * countdown Over. Declining leads back to Idle, but only from Offered or Waiting. Meanwhile
 * KeepInSight moves a visible offer between the camps. Both `initiated` and any state but Idle
 * hold back the next offer, so the two must be kept in step.
 */
#include "game/features/armyraid/ArmyAdsController.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Timers.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/core/save/SavedTime.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/features/armyraid/ArmyAdsActionMenu.h"
#include "game/features/sides/Interruptions.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/sequences/SequenceSystem.h"
#include "game/ui/audio/AudioManager.h"

namespace Tarnvale::Hollowmere {

const GameParameters::ArmyAds& ArmyAdsController::Config() const {
    return Blackboard::GameParameters().armyAds;
}

double ArmyAdsController::ProfitPerTap() const {
    const double income = Blackboard::DistrictManager().GetTotalProfitPerSecond(false);
    // With an income of 50 a second, 2 seconds of profit for each tap and a minimum of 10, a tap
    // pays 100. With no income it still pays 10.
    return std::max(income * Config().profitSecPerTap, Config().minimumTapProfit);
}

float ArmyAdsController::SpawnInterval() const {
    // With a start of 60 and an increase of 30, the wait is 60, then 90, then 120 seconds. Only
    // raids whose countdown ran out are counted, so declining does not lengthen it.
    return Config().spawnIntervalStart + Config().spawnIntervalIncrease * static_cast<float>(numberOfAttackThisSession);
}

float ArmyAdsController::CurrentSpawnInterval() const {
    // The maximum must not be negative, as clamp needs its lower bound to be no higher than its
    // upper one.
    return std::clamp(SpawnInterval(), 0.0f, Config().spawnIntervalMax);
}

DateTime ArmyAdsController::LastActiveTime() {
    return SavedTime::Past(lastActiveTimeString);
}

double ArmyAdsController::SecondsSinceLastArmy() {
    return (TimeCheatDetector::CurrentTime() - LastActiveTime()).TotalSeconds();
}

void ArmyAdsController::RegisterInstance() {
    HideNotification();
}

void ArmyAdsController::OnStarted() {
    lastActiveTimeString = SavedTime::Never;
    // The checks themselves begin only after the start interval, so no raid is offered by them
    // before that.
    After(UntilDestroyed(), Config().spawnIntervalStart,
          [this] { Every(UntilDestroyed(), 1, [this] { TryShowArmy(); }); });
    Every(UntilDestroyed(), 0.1, [this] { KeepInSight(); });
}

void ArmyAdsController::TryShowArmy() {
    if (initiated || SecondsSinceLastArmy() < CurrentSpawnInterval() || !unlockArmyAds->Value()) return;
    // A raid whose end is still to be shown is not over.
    if (state != RaidState::Idle || IsScreenTaken()) return;
    // The weasels wait for a place in sight, so that they never turn up over what the player is tapping.
    if (!camps.empty() && !CampInSight()) return;
    InitiateNotification();
}

void ArmyAdsController::InitiateNotification() {
    // Without a camp the offer appears wherever `content` already hangs.
    if (Object* camp = CampInSight()) content->SetParent(*camp);
    awaitingCamp = false;
    initiated = true;
    state = RaidState::Offered;
    content->SetActive(true);
    animator->SetTrigger("Appear");
    AudioManager::Instance().Play(notificationSfx);
}

void ArmyAdsController::WatchLater() {
    HideNotification();
    // Declining starts the wait afresh from now, without counting as a raid.
    lastActiveTimeString = TimeCheatDetector::CurrentTime().ToString();
    initiated = false;
    state = RaidState::Idle;
}

void ArmyAdsController::SaveLastActiveTime() {
    lastActiveTimeString = TimeCheatDetector::CurrentTime().ToString();
    initiated = false;
    ++numberOfAttackThisSession;
}

void ArmyAdsController::Offer() {
    if (state != RaidState::Idle) return;
    // Makes an offer without showing the notification. With `content` hidden and `awaitingCamp`
    // off, KeepInSight leaves it alone.
    initiated = true;
    awaitingCamp = false;
    state = RaidState::Offered;
}

void ArmyAdsController::BeginFight() {
    // Opening the screen again during a running raid stops here, so it does not refill the
    // countdown.
    if (state != RaidState::Offered && state != RaidState::Waiting) return;
    HideNotification();
    state = RaidState::Waiting;
    duration.Set(InitialDuration());
}

bool ArmyAdsController::Tap() {
    if (state == RaidState::Waiting) StartAttacking();
    return state == RaidState::Running;
}

void ArmyAdsController::Decline() {
    if (state == RaidState::Waiting || state == RaidState::Offered) WatchLater();
}

// Owned here, not by the screen, so that it runs out whatever becomes of the screen.
void ArmyAdsController::StartAttacking() {
    state = RaidState::Running;
    duration.Set(InitialDuration());
    // Falls evenly over as many seconds as it starts with, so the value can be read as time left:
    // from 10, it stands at 7 after three seconds.
    TweenTo([this] { return duration.Value(); }, [this](float left) { duration.Set(std::max(0.0f, left)); }, 0,
            InitialDuration())
        .Eased(Ease::Linear)
        .OnComplete([this] { DurationEnd(); })
        .Start(countdown.Begin(UntilDestroyed()));
}

// The wait for the end is kept here, as the countdown is: the tapping screen may have been put away meanwhile.
void ArmyAdsController::DurationEnd() {
    // This clears `initiated`, so from here on it is the state Over that keeps TryShowArmy from
    // offering another raid before the end is shown.
    SaveLastActiveTime();
    state = RaidState::Over;
    if (UI::ArmyAdsActionMenu* screen = UI::ArmyAdsActionMenu::Instance()) screen->DurationEnd();
    // Begun before the first try: if that succeeds, it ends this lifetime, and the repeat below is
    // tied to one that is already over.
    const Lifetime owner = ending.Begin(UntilDestroyed());
    const auto tryShow = [this] {
        if (!CanShowEnd()) return;
        ending.End();
        UI::ArmyAdsActionMenu::Instance()->ShowReward();
    };
    tryShow();
    Every(owner, 0.1, tryShow);
}

namespace {

// From `from` to `to` at most `step` apart, both ends included.
std::vector<float> Probes(float from, float to, float step) {
    std::vector<float> probes;
    // From 1 to 99 in steps of 40 this gives 1, 41, 81 and 99. If `from` is not below `to`, only
    // `to` is probed.
    for (float at = from; at < to; at += step) probes.push_back(at);
    probes.push_back(to);
    return probes;
}

bool IsWithin(const Object* object, const Object& root) {
    // An object counts as within itself, and a null object is within nothing.
    for (; object; object = object->Parent()) {
        if (object == &root) return true;
    }
    return false;
}

// Wholly on the canvas, and nothing on a higher layer but `own` takes a tap at any point of it.
bool IsClear(const std::vector<Canvas::Item>& items, const Object& camp, const Object& own) {
    constexpr float Step = 40;  // narrower than any control
    const Rect rect = camp.CanvasRect();
    if (rect.x < 0 || rect.y < 0 || rect.Right() > CanvasSize.x || rect.Bottom() > CanvasSize.y) return false;
    const int layer = Canvas::LayerOf(camp);
    // The points lie one unit inside the edges, so something that only borders on the camp is not
    // probed.
    for (const float y : Probes(rect.y + 1, rect.Bottom() - 1, Step)) {
        for (const float x : Probes(rect.x + 1, rect.Right() - 1, Step)) {
            const Object* hit = Canvas::HitTest(items, {x, y});
            // The raid's own notification may cover the camp, or a camp would stop being clear as
            // soon as the offer was placed there.
            if (hit && Canvas::LayerOf(*hit) > layer && !IsWithin(hit, own)) return false;
        }
    }
    return true;
}

}  // namespace

Object* ArmyAdsController::CampInSight() const {
    const std::vector<Canvas::Item> items = Canvas::Items();
    Object* nearest = nullptr;
    // A clear camp lies wholly on the canvas, so its centre is at most half the height from the
    // middle and beats this starting value. At a height of 1000, a centre at 600 is 100 away and
    // wins over one at 300, which is 200 away. On a tie the earlier camp stays.
    float nearestDistance = CanvasSize.y;
    for (const Ref<Object>& camp : camps) {
        if (!camp || !camp->IsLive() || !IsClear(items, *camp, *content)) continue;
        const float distance = std::abs(camp->CanvasRect().Center().y - CanvasSize.y / 2);
        if (distance < nearestDistance) {
            nearest = camp.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

void ArmyAdsController::KeepInSight() {
    if (state != RaidState::Offered || camps.empty() || !(content->IsActive() || awaitingCamp)) return;
    // An offer whose place is still clear stays put, even if another camp has come nearer to the
    // middle.
    if (content->IsActive() && IsClear(Canvas::Items(), *content->Parent(), *content)) return;
    Object* camp = CampInSight();
    // Tells an offer hidden for want of a place from one made without a notification, so that
    // later checks go on looking for a camp.
    awaitingCamp = !camp;
    if (!camp) return HideNotification();
    content->SetParent(*camp);
    // The entrance plays only when the offer comes back from hiding, not when it moves straight
    // from one camp to another.
    if (!content->IsActive()) {
        content->SetActive(true);
        animator->SetTrigger("Appear");
    }
}

bool ArmyAdsController::CanShowEnd() const {
    const UI::ArmyAdsActionMenu* screen = UI::ArmyAdsActionMenu::Instance();
    // A screen already put away does not hold up the end, but one still active must be on top.
    // ShowReward is called on this instance, so without one the attempts go on.
    return !IsScreenTaken() && screen && (!screen->GetObject().IsActive() || screen->IsOnTop());
}

}  // namespace Tarnvale::Hollowmere
