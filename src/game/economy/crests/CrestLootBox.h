#pragma once

#include <vector>

#include "game/economy/crests/Crest.h"

namespace Tarnvale::Hollowmere {

// A box of crests drawn by weight.
struct CrestLootBox {
    struct LootBoxConfig {
        std::vector<std::string> crestVariation;  // ids, all equally likely
        int dropPercentage = 0;

        void Fields(FieldList& f);
    };

    int numberOfItems = 6;
    double price = 200;
    std::vector<LootBoxConfig> lootConfig;

    // A draw is null when the weights add up to less than the roll.
    const Crest* GetLoot() const;
    std::vector<const Crest*> GetLoots() const;
    void TestLoot() const;

    // The entry that a roll from 0 to 100 picks, or null.
    const LootBoxConfig* EntryFor(int roll) const;

    void Fields(FieldList& f);
};

}  // namespace Tarnvale::Hollowmere
