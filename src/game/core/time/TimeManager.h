#pragma once

#include "engine/base/DateTime.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere {

class AppState;
struct TimeState;

// The game's ticks, and its memory of when the player was last here. All its times are the trusted clock's.
class TimeManager : public Component {
public:
    void Construct(AppState& appState);
    void Initialize();

    // Each carries the seconds that it stands for: the frame's, 0.3 and 1.
    const Subject<float>& OnTick() const { return onTick; }
    const Subject<float>& OnGameTick() const { return onGameTick; }
    const Subject<float>& OnTickEverySec() const { return onTickEverySec; }

    const Subject<bool>& OnSessionAppFocus() const { return onSessionAppFocus; }

    DateTime FirstOpenTime() const;
    DateTime lastActiveTime() const;
    void SetFirstOpenTime(DateTime time);
    void SetLastActiveTime(DateTime time);
    double TimeSinceFirstOpen() const;
    double SecondsSinceLastSession() const;
    bool IsEligibleForNewSession() const;

    void DetermineNewSession();
    void TrySetLastActiveTime();

private:
    void OnUpdate() override;
    void OnFocusChanged(bool hasFocus) override;

    Ref<AppState> appState;
    Ref<TimeState> state;
    Subject<float> onTick;
    Subject<float> onGameTick;
    Subject<float> onTickEverySec;
    Subject<bool> onSessionAppFocus;
};

}  // namespace Tarnvale::Hollowmere
