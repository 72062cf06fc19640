#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/SoundName.h"
#include "game/core/config/GameParameters.h"
#include "game/core/singletons/ComponentSingleton.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// Where a raid stands. Only a running raid pays for taps.
enum class RaidState { Idle, Offered, Waiting, Running, Over };

// Sends a band of weasels now and then, each a little later than the last, and runs the fight's countdown.
// Nothing of it is saved: every start of the game begins afresh.
class ArmyAdsController : public ComponentSingleton<ArmyAdsController, WhenMissing::Throw> {
public:
    Link<Object> content;
    Link<Animator> animator;
    // Places on the map where nothing of a district stands; the notification comes to one in sight.
    std::vector<Ref<Object>> camps;
    Link<BoolVariable> unlockArmyAds;
    SoundName notificationSfx;
    int numberOfAttackThisSession = 0;
    std::string lastActiveTimeString;
    bool initiated = false;  // a raid is offered or fought

    const GameParameters::ArmyAds& Config() const;
    double ProfitPerTap() const;
    double ProfitPerTapWithAds() const { return ProfitPerTap() * Config().adsMultiplier; }
    float SpawnInterval() const;
    float CurrentSpawnInterval() const;
    DateTime LastActiveTime();
    double SecondsSinceLastArmy();

    RaidState State() const { return state; }
    // The countdown's seconds left, never below zero, and the whole of it.
    const Reactive<float>& Duration() const { return duration; }
    float InitialDuration() const { return Config().attackDuration; }

    void TryShowArmy();
    // At the camp in sight, where there is one.
    void InitiateNotification();
    void HideNotification() { content->SetActive(false); }
    void WatchLater();
    void SaveLastActiveTime();

    // The offer popup is open, also when a tutorial opened it with no raid on the map.
    void Offer();
    // The tapping screen is open, and waits for the first tap.
    void BeginFight();
    // Answers whether the tap pays: only while the raid runs. The first one starts the countdown.
    bool Tap();
    // The tapping screen was put away before the first tap.
    void Decline();
    // The end has been shown to the player.
    void Finish() { state = RaidState::Idle; }

private:
    void RegisterInstance() override;
    void OnStarted() override;
    void StartAttacking();
    void DurationEnd();
    // The camp nearest the middle of the screen of those wholly on it and covered by nothing that takes taps, but the
    // notification itself.
    Object* CampInSight() const;
    // A scroll that brings the offered raid's camp under a side button or off the screen takes it to a camp in sight,
    // or puts it away until one is.
    void KeepInSight();
    // The end waits while a lesson, a story or the curtain has the screen, or another popup covers the tapping screen.
    bool CanShowEnd() const;

    RaidState state = RaidState::Idle;
    bool awaitingCamp = false;  // offered, and put away until a camp is in sight
    Reactive<float> duration;
    Scope countdown;
    Scope ending;
};

}  // namespace Tarnvale::Hollowmere
