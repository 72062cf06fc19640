/*
 * Emits onAction when the remote config has the season switched on and the condition, if there is
 * one, is complete.
 */
#include "game/progression/seasons/TimeLimitedAction.h"

#include "game/core/conditions/TargetConstructor.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"

namespace Tarnvale::Hollowmere {

void TimeLimitedAction::OnStarted() {
    // Without a condition target stays null, which CheckAction takes as met.
    if (targetConfig.type == TargetType::None) return CheckAction();

    target = TargetConstructor::Create(targetConfig, false);
    target->GetObject().SetParent(GetObject());
    // A change to false is harmless, since CheckAction reads the value again.
    target->isCompleted.Subscribe(target->UntilDestroyed(), [this] { CheckAction(); });
}

bool TimeLimitedAction::IsTimeLimitedMatch() const {
    return timeEvent == TimeLimitedEvent::ChineseNewYear && RemoteConfigManager::Instance().configData.chineseNewYear;
}

void TimeLimitedAction::CheckAction() {
    if (IsTimeLimitedMatch() && (!target || target->isCompleted.Value())) RunAction();
}

}  // namespace Tarnvale::Hollowmere
