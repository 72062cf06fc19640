/*
 * Draws crests in two steps: a roll picks an entry by its weight, then a second, even draw picks
 * one id from that entry. A box makes numberOfItems such draws, each on its own, so the same crest
 * can come up twice.
 */
#include "game/economy/crests/CrestLootBox.h"

#include "engine/base/Log.h"
#include "engine/scene/Random.h"

namespace Tarnvale::Hollowmere {

const Crest* CrestLootBox::GetLoot() const {
    const LootBoxConfig* entry = EntryFor(Random::Below(101));
    if (!entry) return nullptr;
    return Crest::Find(entry->crestVariation.at(Random::Below(static_cast<int>(entry->crestVariation.size()))));
}

std::vector<const Crest*> CrestLootBox::GetLoots() const {
    std::vector<const Crest*> loots;
    // Failed draws stay in the list as nulls, so callers check each pointer as TestLoot does.
    for (int draw = 0; draw < numberOfItems; ++draw) loots.push_back(GetLoot());
    return loots;
}

void CrestLootBox::TestLoot() const {
    for (const Crest* crest : GetLoots()) {
        if (crest) Log::Info("Get {}", crest->displayName);
    }
}

const CrestLootBox::LootBoxConfig* CrestLootBox::EntryFor(int roll) const {
    int weights = 0;
    for (const LootBoxConfig& entry : lootConfig) {
        weights += entry.dropPercentage;
        // The running sum makes order matter: with weights 30 and 70, rolls 0 to 30 take the first
        // entry and 31 to 100 the second.
        if (weights >= roll) return &entry;
    }
    return nullptr;
}

void CrestLootBox::LootBoxConfig::Fields(FieldList& f) {
    f("crestVariation", crestVariation);
    f("dropPercentage", dropPercentage);
}

void CrestLootBox::Fields(FieldList& f) {
    f("numberOfItems", numberOfItems);
    f("price", price);
    f("lootConfig", lootConfig);
}

}  // namespace Tarnvale::Hollowmere
