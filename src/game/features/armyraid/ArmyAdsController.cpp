#include "game/features/armyraid/ArmyAdsController.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Timers.h"
#include "engine/tween/Tween.h"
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
    return std::max(income * Config().profitSecPerTap, Config().minimumTapProfit);
}

float ArmyAdsController::SpawnInterval() const {
    return Config().spawnIntervalStart + Config().spawnIntervalIncrease * static_cast<float>(numberOfAttackThisSession);
}

float ArmyAdsController::CurrentSpawnInterval() const {
    return std::clamp(SpawnInterval(), 0.0f, Config().spawnIntervalMax);
}

DateTime ArmyAdsController::LastActiveTime() const {
    return SavedTime::Read(lastActiveTimeString);
}

double ArmyAdsController::SecondsSinceLastArmy() const {
    return (TimeCheatDetector::CurrentTime() - LastActiveTime()).TotalSeconds();
}

void ArmyAdsController::RegisterInstance() {
    HideNotification();
}

void ArmyAdsController::OnStarted() {
    lastActiveTimeString = SavedTime::Never;
    After(UntilDestroyed(), Config().spawnIntervalStart,
          [this] { Every(UntilDestroyed(), 1, [this] { TryShowArmy(); }); });
}

void ArmyAdsController::TryShowArmy() {
    if (initiated || SecondsSinceLastArmy() < CurrentSpawnInterval() || !unlockArmyAds->Value()) return;
    if (IsScreenTaken()) return;
    InitiateNotification();
}

void ArmyAdsController::InitiateNotification() {
    initiated = true;
    state = RaidState::Offered;
    content->SetActive(true);
    animator->SetTrigger("Appear");
    AudioManager::Instance().Play(notificationSfx);
}

void ArmyAdsController::WatchLater() {
    HideNotification();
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
    initiated = true;
    state = RaidState::Offered;
}

void ArmyAdsController::BeginFight() {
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
    TweenTo([this] { return duration.Value(); }, [this](float left) { duration.Set(std::max(0.0f, left)); }, 0,
            InitialDuration())
        .Eased(Ease::Linear)
        .OnComplete([this] { DurationEnd(); })
        .Start(countdown.Begin(UntilDestroyed()));
}

void ArmyAdsController::DurationEnd() {
    SaveLastActiveTime();
    state = RaidState::Over;
    if (UI::ArmyAdsActionMenu* screen = UI::ArmyAdsActionMenu::Instance()) screen->DurationEnd();
}

}  // namespace Tarnvale::Hollowmere
