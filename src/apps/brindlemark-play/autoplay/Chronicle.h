#pragma once

#include <string>
#include "engine/assets/Json.h"
#include "engine/reactive/Lifetime.h"

namespace Tarnvale::Play {

// Notes the landmarks of the running game for as long as it lives.
class Chronicle {
public:
    Chronicle();

    // Each has its `time`, in seconds since the chronicle began, and `what` happened.
    const Json& Events() const { return events; }

private:
    void FollowDistricts();
    void FollowUpgrades();
    void FollowProgress();
    void Note(std::string what);

    Json events = Json::Array{};
    double beganAt;
    bool hasBegun = false;
    Scope following;
};

}  // namespace Tarnvale::Play
