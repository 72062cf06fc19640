/*
 * Works out coins from time and profit rate, for a real absence and for a time warp. Neither
 * function changes the manager; both return a record of coins, duration and multiplier.
 */
#include "game/progression/offline/OfflineFormulas.h"

#include <algorithm>

#include "game/core/time/TimeManager.h"
#include "game/economy/benefits/GlobalModifier.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/progression/offline/OfflineCoinsManager.h"
#include "game/progression/videobonus/VideoBonus.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere::Formula {

OfflineCoins CalculateOfflineCoins(const OfflineCoinsManager& manager, double secondsPaid) {
    // The cap comes before the subtraction, so seconds already paid use up the allowance. Away
    // 10000, maximum 7200, paid 1200: 6000 remain, not 7200.
    const double capped = std::min<double>(manager.timeManager->SecondsSinceLastSession(), manager.MaximumDuration());
    const double seconds = std::max(capped - secondsPaid, 0.0);
    // The bonus stretch lies at the start of the absence, so the paid seconds come off it too. Its
    // upper bound cannot be negative, as clamp requires.
    const double bonusSeconds = std::clamp(manager.videoBonus->SecondsSinceLastBonus() - secondsPaid, 0.0, seconds);

    // Divides out the present video multiplier, which would otherwise apply to the whole absence.
    const double plainRate =
        manager.districtManager->GetTotalProfitPerSecond(true) / manager.globalModifier->videoBonusProfit;
    // With 6000 seconds, 1800 of them bonus, a plain rate of 10 and a multiplier of 2: 42000 +
    // 36000 = 78000.
    const double coins =
        (seconds - bonusSeconds) * plainRate + (bonusSeconds * plainRate) * manager.videoBonus->LastMultiplier();
    return {coins, TimeSpan::FromSeconds(seconds), Configurations::GameParameters().offlineCoins.bonusMultiplier};
}

OfflineCoins CalculateTimeWarpCoins(const OfflineCoinsManager& manager, float hours) {
    const float seconds = hours * 3600;  // single precision makes 0.1 hours exactly 360 seconds
    return {manager.districtManager->GetTotalProfit(seconds), TimeSpan::FromSeconds(seconds), 1};
}

}  // namespace Tarnvale::Hollowmere::Formula
