/*
 * Saves and reloads whole games, sound and damaged. For sound saves, a played kingdom is written
 * out as text before and after a restart, and the two must match, also after a rebuild. For
 * damaged ones, single entries of a good save are overwritten, and the game must then load, keep
 * its other entries and stay playable through a purchase, a new player level and a rebuild. The
 * shared steps in Play reach levels, upgrades and milestones together, so that their effects
 * overlap.
 */
#include <cmath>

#include "game/core/journey/PlayerJourney.h"
#include "game/core/settings/PlayerData.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/support/EconomyTest.h"

namespace Tarnvale::Hollowmere {
namespace {

class EconomySaveTest : public EconomyTest {
protected:
    void Play() {
        // The coins and heirlooms come first because the purchases below spend them.
        Blackboard::Inventory().Give(TransactionType::Coins, 1e17);
        Blackboard::Inventory().freeHeirloom().Set(700);
        for (const char* id : {"scales", "rabbit", "roads", "silver", "mole", "hoe", "plough", "purse"}) Purchase(id);
        Farm().LevelUp(45);
        Mill().LevelUp(100);
        Mine().LevelUp(30);
        RunSeconds(1);
    }

    // Most of these values are derived, such as price, cycle length and income, so a benefit that
    // is lost or applied twice on loading shows up here. Cycle progress is left out because it
    // moves on while the game is closed.
    static std::string Kingdom() {
        std::string text = fmt::format(
            "gems {}, milestones {} and {}\n", Gems(), Blackboard::PlayerJourney().totalMilestoneLevel().Value(),
            Blackboard::MilestoneManager().allDistrictMilestoneManager->AllDistrictMilestoneLevel());
        for (const auto& district : Blackboard::DistrictManager().districts) {
            text += fmt::format("{}: level {}, mayor {}, next {}, price {}, cycle {}, {} a second\n", district->Id(),
                                district->level.Value(), district->hasManager().Value(),
                                district->nextMilestone.Value(), district->UpgradePrice.Value(),
                                district->timer->collectTime.Value(), district->profitPerSecond());
        }
        return text;
    }

    void ExpectSameAfterRestart() {
        const std::string before = Kingdom();
        Restart();
        EXPECT_EQ(Kingdom(), before);
    }
};

TEST_F(EconomySaveTest, APlayedKingdomComesBackTheSame) {
    Start();
    Play();
    // LevelUp gave 45 of these levels. The other ten are free ones from the rest of Play, and they
    // must not be granted again on loading.
    EXPECT_EQ(Farm().level.Value(), 55);
    ExpectSameAfterRestart();
}

TEST_F(EconomySaveTest, SoDoesARebuiltOne) {
    Start();
    // The second round plays on in the kingdom that the first rebuild left, so upgrades and
    // milestones also meet their earlier state.
    for (bool isWithReset : {false, true}) {
        Play();
        Blackboard::Rebuild().ExecuteRebuild(isWithReset, false);
        Mill().LevelUp(3);
        EXPECT_EQ(Farm().isPurchased.Value(), !isWithReset);
        ExpectSameAfterRestart();
    }
}

TEST_F(EconomySaveTest, ADamagedEntryLeavesAPlayableGameAndTheOtherEntries) {
    // The cases cover numbers out of range, broken JSON, unknown or repeated Ids and values of the
    // wrong type. The level 2147483647 is the largest int, so adding a single free level would
    // overflow it, and 1.7e308 is so close to the largest double that a modest factor makes it
    // infinite.
    const std::pair<const char*, const char*> damages[] = {
        {"farm", R"({"level":{"value":-5}})"},
        {"farm", R"({"level":{"value":2147483647}})"},
        {"farm", R"({"level":{"value":1e30}})"},
        {"farm", R"({"level":{"value":3},"progressTimer":{"value":-1e300},"hasManager":{"value":true}})"},
        {"farm", R"({"level":{"value":0},"progressTimer":{"value":1e300}})"},
        {"farm", R"({"level":"many")"},
        {"UpgradeState", R"({"purchasedItems":["gone","hoe","hoe",""]})"},
        {"MilestoneState", R"({"unlockedOneTimeMilestone":7})"},
        {"CrestState", R"({"sigilSlot":"gone","crestInventory":["gone"]})"},
        {"PlayerLevelState", R"({"level":{"value":999}})"},
        {"PlayerLevelState", R"({"level":{"value":-3}})"},
        {"InventoryState/freeHeirloom", "1.7e308"},
        {"InventoryState/freeHeirloom", "-1000"},
        {"InventoryState/claimedHeirloom", "1e308"},
        {"PlayerJourneyState/lifetimeRevenue", "-1"},
        {"PlayerJourneyState/lifetimeRevenue", "1.7e308"},
    };
    Start();
    Mine().LevelUp(4);
    Blackboard::Inventory().freeHeirloom().Set(150);
    Purchase("hoe");
    Quit();
    // Taken after Quit, so that the file holds the finished save.
    const std::string sound = dataDirectory.Read(SaveName);

    for (const auto& [key, text] : damages) {
        SCOPED_TRACE(fmt::format("{} = {}", key, text));
        // Each case begins from the good save, because the previous round ended by saving a game
        // that had been rebuilt.
        dataDirectory.Write(SaveName, sound);
        Store(key, text);
        Start();
        EXPECT_EQ(Mine().level.Value(), 4);
        // The farm was not levelled by hand, so its ten levels come from the upgrade hoe. They
        // must survive damage to the farm's own entry and to the list that names hoe twice.
        EXPECT_GE(Farm().level.Value(), 10);

        RunSeconds(2.1);
        // A finished cycle that waits means there is no mayor, so the entry that claims one must
        // not be kept in part.
        EXPECT_TRUE(Farm().timer->isComplete.Value());
        // With an empty wallet the mill can be bought only from the mine's claim, which is 4 * 100
        // coins before bonuses against a price of 60.
        SetCoins(0);
        Mine().CollectProfitManually();
        Mill().Buy();
        EXPECT_TRUE(Mill().isPurchased.Value());

        Blackboard::Player().level->LevelUp();
        Blackboard::Rebuild().ExecuteRebuild(true, true);
        EXPECT_TRUE(std::isfinite(Coins()));
        EXPECT_TRUE(std::isfinite(Blackboard::Inventory().freeHeirloom().Value()));
        Quit();
    }
}

}  // namespace

}  // namespace Tarnvale::Hollowmere
