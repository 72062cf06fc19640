/*
 * Exercises crests from equipping to the numbers they change, on three small crest sets of its
 * own. The constructor swaps in these rows before Start, so the game loads them, and the tests
 * then equip crests and read the result from the crest manager, the global modifier or a district.
 * Loot boxes are checked apart from that, as a weighted draw over the same crests.
 */
#include <set>

#include "game/economy/benefits/GlobalModifier.h"
#include "game/economy/crests/CrestLootBox.h"
#include "game/economy/crests/CrestManager.h"
#include "game/support/EconomyTest.h"

namespace Tarnvale::Hollowmere {
namespace {

class CrestTest : public EconomyTest {
protected:
    CrestTest() {
        ReplaceRows("CrestLootBox", "[]");
        ReplaceRows("CrestSet", R"([
            {"Id": "gold", "baseEffect": {"effectType": "Profit", "modifier": 1.5},
             "setEffect": {"effectType": "Speed", "modifier": 2}, "levelEffectModifier": 0.1},
            {"Id": "wind", "baseEffect": {"effectType": "Speed", "modifier": 2}, "setEffect": {"modifier": 3}},
            {"Id": "old", "baseEffect": {"effectType": "Legacy", "modifier": 0.25}, "setEffect": {"modifier": 1}}])");
        ReplaceRows("Crest", R"([
            {"Id": "coin", "category": "Sigil", "sets": "gold"}, {"Id": "cup", "category": "Emblem", "sets": "gold"},
            {"Id": "ring", "category": "Frame", "sets": "gold"}, {"Id": "cloud", "category": "Frame", "sets": "wind"},
            {"Id": "key", "category": "Sigil", "sets": "old"}])");
        Start();
    }

    static void Use(std::string_view id) { Blackboard::Crest().UseCrest(*Crest::Find(id)); }
};

TEST_F(CrestTest, EveryTwentyCopiesRaiseTheEffect) {
    Use("coin");
    for (int copies = 1; copies <= 45; ++copies) {
        Blackboard::Crest().AddToInventory(*Crest::Find("coin"));
        // The 20th and the 40th copy each add the levelEffectModifier of 0.1 to the base of 1.5,
        // so 39 copies still give 1.6.
        EXPECT_FLOAT_EQ(Blackboard::Crest().profitModifier, copies < 20 ? 1.5f : copies < 40 ? 1.6f : 1.7f);
    }
}

TEST_F(CrestTest, AFullSetActsThroughItsSetValueAndTheDistrictsFollow) {
    Mill().LevelUp(1);
    for (const char* id : {"coin", "cup", "ring"}) Use(id);
    // With the set complete, each of the three crests gives Speed 2 in place of Profit 1.5, hence
    // 2 * 2 * 2 = 8.
    EXPECT_EQ(Mill().profitPerSecond(), 20 * 8);

    // The cloud is a Frame like the ring and takes its slot, which breaks the set. Two gold crests
    // fall back to Profit, 10 * 1.5 * 1.5 = 22.5, and the cloud's Speed 2 halves the cycle of 0.5
    // s.
    Use("cloud");
    Restart();
    EXPECT_EQ(Mill().profit.Value(), 22.5);
    EXPECT_EQ(Mill().timer->collectTime.Value(), 0.25);

    Blackboard::Crest().RemoveAll();
    EXPECT_EQ(Mill().profitPerSecond(), 20);
}

TEST_F(CrestTest, ALegacyCrestCountsTheFreeHeirlooms) {
    Blackboard::Inventory().freeHeirloom().Set(1000);
    Use("key");
    EXPECT_EQ(Blackboard::Global().crestHeirloomProfit, 250);
}

TEST_F(CrestTest, ALootBoxDrawsByWeight) {
    const CrestLootBox box{.numberOfItems = 300, .lootConfig = {{{"coin", "cup"}, 30}, {{"key"}, 30}}};
    // Weights add up along the list: rolls to 30 hit the first entry, 31 to 60 the second, and 61
    // lies past both.
    EXPECT_EQ(box.EntryFor(30), &box.lootConfig[0]);
    EXPECT_EQ(box.EntryFor(31), &box.lootConfig[1]);
    EXPECT_EQ(box.EntryFor(61), nullptr);

    const auto loots = box.GetLoots();
    EXPECT_EQ(std::set(loots.begin(), loots.end()),
              (std::set<const Crest*>{Crest::Find("coin"), Crest::Find("cup"), Crest::Find("key"), nullptr}));
}

}  // namespace

}  // namespace Tarnvale::Hollowmere
