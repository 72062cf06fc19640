#pragma once

#include <optional>
#include <set>
#include <string>
#include "engine/assets/Json.h"
#include "engine/reactive/Lifetime.h"
#include "engine/scene/Ref.h"

namespace Tarnvale::Play {
class SideEarnings;
}

namespace Tarnvale::Play {

// Notes the landmarks and the income of the running game for as long as it lives.
class Chronicle {
public:
    Chronicle();
    ~Chronicle();
    Chronicle(const Chronicle&) = delete;
    Chronicle& operator=(const Chronicle&) = delete;

    // Each has its `time`, in seconds since the chronicle began, and `what` happened.
    const Json& Events() const { return events; }
    // Each has its `time` and the `coinsPerSecond` from then on.
    const Json& Incomes() const { return incomes; }
    // What the side features paid in coins and gems (see SideEarnings.h).
    const Json& Earnings() const;

    // Adds to the incomes, unless it is as last noted.
    void NoteIncome();

private:
    void FollowDistricts();
    void FollowUpgrades();
    void FollowProgress();
    void FollowShop();
    void FollowSideFeatures();
    void Note(std::string what);
    double Time() const;

    Json events = Json::Array{};
    Json incomes = Json::Array{};
    std::optional<double> lastIncome;
    double beganAt;
    bool hasBegun = false;
    Scope following;
    std::set<std::string> bought;  // the districts of this kingdom
    Ref<SideEarnings> sideEarnings;
};

}  // namespace Tarnvale::Play
