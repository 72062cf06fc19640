#pragma once

#include "engine/base/DateTime.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere {

class AppState;
class GlobalModifier;
class TimeManager;
struct VideoBonusState;

// Raises all profit for a while. Each watched advert lifts the bonus one tier and starts its time anew.
class VideoBonus : public Component {
public:
    Reactive<bool> notified{true};  // the shop's badge

    void Construct(AppState& appState, TimeManager& timeManager, GlobalModifier& globalModifier);
    void Initialize();

    // Does nothing at the top tier.
    void AddBonus();
    // Once an absence is paid, the tier at which the player left no longer matters.
    void ResetLastTotalWatch();

    const Reactive<int>& TotalWatch() const;
    const Reactive<int>& LastTotalWatch() const;
    const Reactive<float>& Duration() const;  // whole seconds left; -1 until there has been a bonus
    const Reactive<float>& LastBonusDuration() const;
    // At once, and whenever the tier or the time left changes.
    Stream<> OnChanged() const;

    int MaxWatch() const;  // the number of tiers, counting the one without a bonus
    int MAXDuration() const;
    float CurrentMultiplier() const;
    float LastMultiplier() const;
    bool IsBonusActive() const { return Duration().Value() > 0 && TotalWatch().Value() > 0; }
    bool CanAddTier() const { return TotalWatch().Value() < MaxWatch() - 1; }

    DateTime BonusStartTime() const;
    DateTime bonusEndTime() const { return BonusStartTime().AddSeconds(LastBonusDuration().Value()); }
    // The bonus time that was still left when the player last went away.
    double SecondsSinceLastBonus() const;

private:
    void OnFocusChanged(bool hasFocus) override;

    void OnTick();
    void CalculateElapsedTime();
    void ReduceDuration();
    void CheckVideoBonus();

    Ref<VideoBonusState> state;
    Ref<AppState> appState;
    Ref<TimeManager> timeManager;
    Ref<GlobalModifier> globalModifier;
};

}  // namespace Tarnvale::Hollowmere
