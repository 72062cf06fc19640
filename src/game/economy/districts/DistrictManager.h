#pragma once

#include <string_view>
#include <vector>

#include "game/core/IRebuildable.h"
#include "game/economy/districts/District.h"

namespace Tarnvale::Hollowmere {

class AppState;

// Owns the districts, in the order of their configuration.
class DistrictManager : public Component, public IRebuildable {
public:
    // For debugging; `ToggleMultiplier` hands it to every district.
    bool disableAllDistrictMultiplier = false;
    std::vector<Ref<District>> districts;

    void Construct(AppState& appState, TimeManager& timeManager, PlayerData& playerData);
    void Initialize();
    void Rebuild() override;

    // Throws when no district has that id.
    District& GetDistrictById(std::string_view id) const;

    // With `countHasManager`, only of the districts that have a mayor.
    double GetTotalProfitPerSecond(bool countHasManager) const;
    double GetTotalProfit(float seconds) const { return GetTotalProfitPerSecond(false) * seconds; }

    // Publishes the sum of all levels.
    void GetTotalLevelDistrict();
    Stream<int> OnTotalLevelChanged() const { return totalLevelChanged; }

    void ToggleMultiplier();

private:
    void AddDistrict(const DistrictConfig& config);
    void ConstructDistricts();

    Ref<AppState> appState;
    Ref<TimeManager> timeManager;
    Ref<PlayerData> playerData;
    Subject<int> totalLevelChanged;
};

}  // namespace Tarnvale::Hollowmere
