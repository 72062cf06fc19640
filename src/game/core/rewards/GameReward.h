#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace Tarnvale::Hollowmere {

enum class GameRewardType { Gems, TimeWarp, AdsSkipTicket, Coins, BatWorker, PermMultiplier, ArmyAds };
ENUM_NAMES(GameRewardType, Gems, TimeWarp, AdsSkipTicket, Coins, BatWorker, PermMultiplier, ArmyAds);

// Something that a feature grants.
struct GameReward {
    GameRewardType type = GameRewardType::Gems;
    std::string data;  // a time warp's catalogue id, or the line under an army raid's amount
    double amount = 1;
    std::string icon;  // the resource path of a picture

    void Fields(FieldList& f) {
        f("type", type);
        f("data", data);
        f("amount", amount);
        f("icon", icon);
    }
};

}  // namespace Tarnvale::Hollowmere
