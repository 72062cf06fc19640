#pragma once

#include "engine/reactive/Subject.h"
#include "game/core/conditions/Target.h"

namespace Tarnvale::Hollowmere {

// Runs its responses during a seasonal event: at its start, or as soon as its condition is met.
class TimeLimitedAction : public Component {
public:
    enum class TimeLimitedEvent { ChineseNewYear };

    TimeLimitedEvent timeEvent = TimeLimitedEvent::ChineseNewYear;
    TargetConfig targetConfig;  // of the type None when there is no condition
    Response<> onAction;

    bool IsTimeLimitedMatch() const;
    void CheckAction();
    void OnTargetComplete() { CheckAction(); }
    // Checks nothing.
    void RunAction() { onAction.Emit(); }

private:
    void OnStarted() override;

    Ref<Target> target;
};

}  // namespace Tarnvale::Hollowmere
