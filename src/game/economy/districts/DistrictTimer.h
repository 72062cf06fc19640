#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere {

class District;
class TimeManager;

// The production cycle of one district. Without a mayor a finished cycle waits for its claim; with one it restarts.
class DistrictTimer : public Component {
public:
    Link<District> district;

    Reactive<double> collectTime;  // seconds of one cycle
    // A mayor restarts the cycle inside this announcement, so views hear only the restart.
    Reactive<bool> isComplete;

    void Construct(TimeManager& timeManager);
    void Initialize();

    float baseCollectTime() const;
    Reactive<double>& progressTimer() const;
    bool isProgressComplete() const { return progressTimer().Value() >= collectTime.Value(); }
    // How much later than its end the frame that ended this cycle came.
    double SecondsPastEnd() const;

    void UpdateCollectTime();
    void RestartTimer();
    Stream<> OnTimerRestart() const { return onTimerRestart; }

    // Sets the progress from the time away. It pays nothing: offline earnings do that.
    void CalculateElapsedTime();

private:
    void OnFocusChanged(bool hasFocus) override;
    void OnLevelChanged(int level);
    void OnHasManagerChanged();
    void StartTicking();
    void OnTick(float interval);
    void CheckTimerStatus();
    void CompleteTimer();

    Ref<TimeManager> timeManager;
    Subject<> onTimerRestart;
    int prevLevel = 0;
    bool isOnTickAlready = false;
    double lastTime = 0;  // the progress when the player left
    bool initialized = false;
};

}  // namespace Tarnvale::Hollowmere
