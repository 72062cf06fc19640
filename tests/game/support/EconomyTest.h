#pragma once

#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/support/GameTest.h"

namespace Tarnvale::Hollowmere {

// A small kingdom whose numbers stay put when the game is tuned: the districts "farm", "mill" and "mine", with their
// mayors "rabbit", "mouse" and "mole". Its rows are in EconomyTest.cpp.
class EconomyTest : public GameTest {
protected:
    EconomyTest();

    static District& Farm() { return Blackboard::DistrictManager().GetDistrictById("farm"); }
    static District& Mill() { return Blackboard::DistrictManager().GetDistrictById("mill"); }
    static District& Mine() { return Blackboard::DistrictManager().GetDistrictById("mine"); }

    static double Coins() { return Blackboard::Inventory().coins().Value(); }
    static double Gems() { return Blackboard::Inventory().gems().Value(); }
    static void SetCoins(double coins) { Blackboard::Inventory().coins().Set(coins); }

    // Buys an upgrade of any kind, if the balance allows.
    static void Purchase(std::string_view id);
};

}  // namespace Tarnvale::Hollowmere
