#pragma once

#include <optional>
#include <set>
#include <string>
#include "engine/assets/Json.h"
#include "engine/reactive/Lifetime.h"

namespace Tarnvale::Play {

// Notes the landmarks and the income of the running game for as long as it lives.
class Chronicle {
public:
    Chronicle();

    // Each has its `time`, in seconds since the chronicle began, and `what` happened.
    const Json& Events() const { return events; }
    // Each has its `time` and the `coinsPerSecond` from then on.
    const Json& Incomes() const { return incomes; }

    // Adds to the incomes, unless it is as last noted.
    void NoteIncome();

private:
    void FollowDistricts();
    void FollowUpgrades();
    void FollowProgress();
    void FollowShop();
    void Note(std::string what);
    double Time() const;

    Json events = Json::Array{};
    Json incomes = Json::Array{};
    std::optional<double> lastIncome;
    double beganAt;
    bool hasBegun = false;
    Scope following;
    std::set<std::string> bought;  // the districts of this kingdom
};

}  // namespace Tarnvale::Play
