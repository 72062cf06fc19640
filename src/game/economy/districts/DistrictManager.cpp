/*
 * Creates one child object per configured district, starts them and answers questions about all of
 * them together. Construct builds the objects and Initialize then connects each to its config and
 * saved state, so both must run, in that order, before a district is used. Afterwards any change
 * of a district's level leads to a new total being emitted.
 */
#include "game/economy/districts/DistrictManager.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/Numbers.h"
#include "engine/scene/Object.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/time/TimeManager.h"
#include "game/root/AppState.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {

void DistrictManager::Construct(AppState& appState, TimeManager& timeManager, PlayerData& playerData) {
    this->appState = appState;
    this->timeManager = timeManager;
    this->playerData = playerData;
    for (const DistrictConfig& config : Configurations::GetArray<DistrictConfig>()) AddDistrict(config);
}

void DistrictManager::AddDistrict(const DistrictConfig& config) {
    Object& object = GetObject().AddChild(config.Id);
    auto& district = object.Add<District>();
    district.timer = object.Add<DistrictTimer>();
    // District and timer point at each other, and both links must exist before
    // District::Construct, which uses the timer straight away.
    district.timer->district = district;
    districts.emplace_back(district);
}

void DistrictManager::Initialize() {
    ConstructDistricts();
}

void DistrictManager::ConstructDistricts() {
    const auto& configs = Configurations::GetArray<DistrictConfig>();
    for (std::size_t index = 0; index < districts.size(); ++index) {
        // Matches by position: AddDistrict ran in config order, so the same index fits both lists.
        // The saved districts need the same order and at least as many entries.
        districts[index]->Construct(configs[index], *appState->districts[index], *timeManager, *playerData);
        districts[index]->level.Subscribe(UntilDestroyed(), [this] { GetTotalLevelDistrict(); });
    }
}

void DistrictManager::Rebuild() {
    // Works on the existing objects, so their subscriptions stay in place.
    for (const auto& district : districts) district->Rebuild();
}

District& DistrictManager::GetDistrictById(std::string_view id) const {
    for (const auto& district : districts) {
        if (district->Id() == id) return *district;
    }
    throw std::out_of_range(fmt::format("There is no district \"{}\"", id));
}

double DistrictManager::GetTotalProfitPerSecond(bool countHasManager) const {
    double total = 0;
    for (const auto& district : districts) {
        // With countHasManager set, districts without a manager are left out; otherwise all are
        // added.
        if (!countHasManager || district->hasManager().Value()) total += district->profitPerSecond();
    }
    return total;
}

void DistrictManager::GetTotalLevelDistrict() {
    // Summed in double, since several levels near the top of int would overflow an int total.
    double total = 0;
    for (const auto& district : districts) total += district->level.Value();
    totalLevelChanged.Emit(Saturate(total));
}

void DistrictManager::ToggleMultiplier() {
    for (const auto& district : districts) {
        // The flag must be set before UpdateProfit, which reads it through profitMultiplier.
        district->disableMultiplier = disableAllDistrictMultiplier;
        district->UpdateProfit();
    }
}

}  // namespace Tarnvale::Hollowmere
