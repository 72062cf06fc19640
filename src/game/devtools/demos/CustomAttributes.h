#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace Tarnvale::Tools::RemoteConfig::Demo {

// What the remote configuration may be chosen by, about the player.
struct CustomUserAttributes {
    std::string name;
    int age = 0;
    bool hasCreditCard = false;

    std::string ToString() const;
    void Fields(FieldList& f);
};

// What it may be chosen by, about the game.
struct CustomAppAttributes {
    std::string latestStageID;
    int level = 0;
    bool hasDefeatedBoss = false;

    std::string ToString() const;
    void Fields(FieldList& f);
};

}  // namespace Tarnvale::Tools::RemoteConfig::Demo
