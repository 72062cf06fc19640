/*
 * Starts the game from saves that are damaged in many ways and checks that it logs the damage,
 * keeps a copy, loses no more than it must and stays playable. The fixture plays a small kingdom
 * once and keeps its save as text. A case usually restores that text, spoils the file or an entry,
 * starts the game, checks it and ends the run. A save is a JSON object whose members are strings,
 * and each string is a record in JSON or a bare value.
 */
#include <cmath>
#include <regex>

#include "engine/assets/Json.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/features/paperplane/PaperplaneState.h"
#include "game/support/GameTest.h"

namespace Tarnvale::Hollowmere {
namespace {

// Starts from the stored save of a small kingdom.
class DamagedSaveTest : public GameTest {
protected:
    static constexpr char DamagedName[] = "Brindlemark_1.json.damaged";
    static constexpr int Witness = 3;  // the level of a district that no case damages

    // Leaves the first district at level 2, the third at level 3 and at least 1000 coins. The save
    // is read after quitting, since that is what writes it.
    DamagedSaveTest() {
        Start();
        DistrictAt(0).LevelUp(2);
        DistrictAt(2).LevelUp(Witness);
        Blackboard::Inventory().Give(TransactionType::Coins, 1000);
        Quit();
        soundSave = dataDirectory.Read(SaveName);
    }

    // The index counts from 0 and the keys in the save from 1, so DistrictAt(2) is "district_003".
    static District& DistrictAt(std::size_t index) { return *Blackboard::DistrictManager().districts[index]; }

    // Also removes what an earlier case left under names that begin with the save's, such as the
    // backup, so that no case can lean on another.
    void ResetFiles() {
        for (const std::string& name : dataDirectory.Names()) {
            if (name.starts_with(SaveName)) std::remove(dataDirectory.PathOf(name).c_str());
        }
        dataDirectory.Write(SaveName, soundSave);
    }

    // The first district can be had, runs its cycle and pays, and what the game then stores is sound.
    void ExpectPlayable() {
        District& first = DistrictAt(0);
        // Damage may have cost the district its purchase; buying it again must then work.
        if (!first.isPurchased.Value()) first.Buy();
        ASSERT_TRUE(first.isPurchased.Value());
        EXPECT_GE(first.progressTimer().Value(), 0);

        Reactive<double>& coins = Blackboard::Inventory().coins();
        EXPECT_GE(coins.Value(), 0);
        // From zero any profit shows. Added to a damaged sum such as 1E+30, a small one would be
        // lost in rounding.
        coins.Set(0);
        RunSeconds(first.InitTime() + 1);
        // If the cycle is complete and still waits to be collected, this collects it; otherwise
        // the profit must have come in by itself.
        if (first.timer->isComplete.Value()) first.CollectProfitManually();
        EXPECT_GT(coins.Value(), 0);
        EXPECT_TRUE(std::isfinite(coins.Value()));

        // After a restart the list must be the same: a new damaged file would mean that the game
        // had stored something it cannot read.
        const std::vector<std::string> kept = DamagedFiles();
        Restart();
        EXPECT_EQ(DamagedFiles(), kept);
    }

    std::vector<std::string> DamagedFiles() const {
        std::vector<std::string> names = dataDirectory.Names();
        // Matches by the beginning of the name, so numbered or otherwise extended copies count
        // too.
        std::erase_if(names, [](const std::string& name) { return !name.starts_with(DamagedName); });
        return names;
    }

    std::string soundSave;
};

TEST_F(DamagedSaveTest, AnUnreadableFileIsKeptAndTheBackupIsUsed) {
    // Cut in half, empty, no JSON, JSON but no object, an object with no entries, and an entry
    // that is a number instead of a string.
    for (const std::string& text : {soundSave.substr(0, soundSave.size() / 2), std::string(), std::string("not JSON"),
                                    std::string("[1]"), std::string("{}"), std::string(R"({"district_003":3})")}) {
        for (const bool hasBackup : {true, false}) {
            SCOPED_TRACE(text.substr(0, 20));
            ResetFiles();
            dataDirectory.Write(SaveName, text);
            if (hasBackup) dataDirectory.Write(std::string(SaveName) + ".bak", soundSave);
            Start();

            // The third district shows which file was used: level 3 comes from the backup, and
            // without one the game starts anew at 0.
            EXPECT_EQ(DistrictAt(2).level.Value(), hasBackup ? Witness : 0);
            ExpectPlayable();
            EXPECT_TRUE(dataDirectory.Has(DamagedName));
            EXPECT_EQ(dataDirectory.Read(DamagedName), text);
            Crash();
        }
    }
}

TEST_F(DamagedSaveTest, AnUnreadableEntryIsNamedAndKeptAndCostsOnlyItself) {
    // Some of these cannot be parsed, others parse but hold a value out of range, such as a
    // negative level, or 1E+999, which is more than a double can hold. A key with a slash names a
    // single value within a state.
    const std::pair<const char*, const char*> cases[] = {
        {"InventoryState", R"({"coins":{"val)"},
        {"InventoryState", R"({"coins":{"value":-1},"gems":{"value":-1}})"},
        {"InventoryState/coins", "NaN"},
        {"InventoryState/coins", "-5"},
        {"InventoryState/coins", "12 coins"},
        {"InventoryState/freeHeirloom", "Infinity"},
        {"PlayerJourneyState/lifetimeRevenue", "-1E+20"},
        {"OfflineCoinsState/total_upgrade", "1E+999"},
        {"TimeState", R"({"lastActiveTime":{"value":"yesterday"}})"},
        {"district_001", R"({"level":{"value":"many"}})"},
        {"district_001", R"({"level":{"value":1e12}})"},
        {"district_001", R"({"level":{"value":-4}})"},
        {"district_001", R"({"level":{"value":2},"progressTimer":{"value":1e999}})"},
        {"UpgradeState", R"({"purchasedItems":7})"},
        {"MilestoneState", "[]"},
        {"SettingState", "not JSON"},
        {"VideoBonusState", R"({"lastBonusDuration":{"value":-5}})"},
        {"IAPItemsState", R"({"purchasedPermanentMultiplier":[{"multiplier":-3}]})"},
        {"PlayerFreeRewardState", R"({"freeGemsLastClaim":{"value":""}})"},
        {"PersistentVariablesState/unlockGems", R"({"value":"yes"})"},
        {"PlayerLevelState", R"({"level":{"value":1000}})"},
        {"PlayerLevelState", R"({"level":{"value":-1}})"},
    };
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(text);
        ResetFiles();
        Store(key, text);
        // Read before the start, because the run stores its own save over this file, while the
        // copy must match what was loaded.
        const std::string damaged = dataDirectory.Read(SaveName);
        Start();

        EXPECT_TRUE(TestLog::Contains(fmt::format("entry {} is damaged", key)));
        // This district is in none of the cases, so its level shows that the other entries were
        // still read.
        EXPECT_EQ(DistrictAt(2).level.Value(), Witness);
        EXPECT_GE(Blackboard::Inventory().coins().Value(), 1000);
        ExpectPlayable();
        EXPECT_EQ(dataDirectory.Read(DamagedName), damaged);
        Crash();
    }
}

TEST_F(DamagedSaveTest, ADamagedEntryTakesTheBackupsSoundOneWhichOutlastsTheRun) {
    // Here the damage hits the third district itself, so its level 3 can only come from the
    // backup.
    const std::pair<const char*, const char*> cases[] = {
        {"district_003", R"({"level":{"value":-4}})"},
        {"district_003", "12"},
        {"InventoryState/gems", "NaN"},
    };
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(text);
        ResetFiles();
        dataDirectory.Write(std::string(SaveName) + ".bak", soundSave);
        Store(key, text);
        Start();

        EXPECT_EQ(DistrictAt(2).level.Value(), Witness);
        EXPECT_TRUE(TestLog::Contains(fmt::format("entry {} is taken from the backup", key)));
        // One more level tells the two files apart later: the new save has 4 and the backup still
        // 3.
        DistrictAt(2).LevelUp(1);
        Quit();
        // Quitting must not have put the damaged save in the sound backup's place.
        EXPECT_EQ(dataDirectory.Read(std::string(SaveName) + ".bak"), soundSave);
        Start();
        EXPECT_EQ(DistrictAt(2).level.Value(), Witness + 1);
        Crash();
    }
}

// The side features' records are checked as they load too, and a damaged one takes the backup's.
TEST_F(DamagedSaveTest, ADamagedRecordOfASideFeatureTakesTheBackups) {
    // All of these are well-formed JSON, so only a check of the values can refuse them. The faults
    // are easy to miss: "2O27" has a letter O for the zero, and [0,4,4] names a plane twice.
    const std::pair<const char*, const char*> cases[] = {
        {"TributeFlagState", R"({"availableTributes":{"value":1000000000},"owned":{"value":false},)"
                             R"("lastClaimedTime":{"value":"2027-01-04T09:00:00Z"}})"},
        {"TributeFlagState", R"({"availableTributes":{"value":-1},"owned":{"value":true},)"
                             R"("lastClaimedTime":{"value":"2027-01-04T09:00:00Z"}})"},
        {"TributeFlagState",
         R"({"availableTributes":{"value":0},"owned":{"value":true},"lastClaimedTime":{"value":"?"}})"},
        {"WeeklyGemsState", R"({"lastClaimedTime":{"value":"2027-01-04T09:00:00Z"},"endDate":{"value":"2O27-01-11"},)"
                            R"("owned":{"value":true}})"},
        {"WeeklyGemsState", R"({"lastClaimedTime":{"value":""},"endDate":{"value":"2027-01-11T23:59:59"},)"
                            R"("owned":{"value":true}})"},
        {"LoadedChestState", R"({"lastClaimedTime":{"value":"2027-01-04T09:00:00Z"},"totalWatch":{"value":-2}})"},
        {"LoadedChestState", R"({"lastClaimedTime":{"value":"noon"},"totalWatch":{"value":1}})"},
        {"PaperplaneState", R"({"planeShown":-3,"goldenPlaneShuffled":[],"goldenPlaneIndex":-1})"},
        {"PaperplaneState", R"({"planeShown":3,"goldenPlaneShuffled":[0,4,4],"goldenPlaneIndex":-1})"},
        {"PaperplaneState", R"({"planeShown":3,"goldenPlaneShuffled":[1,0],"goldenPlaneIndex":-9})"},
        {"NewPlayerRewardState", R"({"lastClaimedTime":{"value":"2027-01-04T09:00:00Z"},"totalClaimed":{"value":-1}})"},
        {"CnyState", R"({"lastClaimedTime":{"value":"Tuesday"},"totalClaimed":{"value":1}})"},
    };
    // The plane has no screen here to write its record.
    Json backup = Json::Parse(soundSave);
    // Written by hand, so that the backup has a sound record to offer for the plane.
    backup.Set("PaperplaneState", R"({"planeShown":2,"goldenPlaneShuffled":[1,0],"goldenPlaneIndex":1})");
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(text);
        ResetFiles();
        dataDirectory.Write(std::string(SaveName) + ".bak", backup.ToString());
        Store(key, text);
        Start();
        // This record is loaded by its tracker rather than at the start, so one is added before
        // the log is checked. The string_view makes this compare the text; two plain char pointers
        // would compare addresses.
        if (key == std::string_view("PaperplaneState"))
            Scene().AddChild("plane").Add<PaperplaneStateTracker>().Construct();

        EXPECT_TRUE(TestLog::Contains(fmt::format("entry {} is damaged", key)));
        EXPECT_TRUE(TestLog::Contains(fmt::format("entry {} is taken from the backup", key)));
        ExpectPlayable();
        Crash();
    }
}

TEST_F(DamagedSaveTest, UnknownIdsDoNothingAndStayInTheSave) {
    const std::pair<const char*, const char*> cases[] = {
        {"district_999", R"({"level":{"value":5},"note":"stranger"})"},
        {"UpgradeState", R"({"purchasedItems":["stranger"]})"},
        {"MilestoneState", R"({"unlockedOneTimeMilestone":["stranger"]})"},
        {"CrestState", R"({"sigilSlot":"stranger","crestInventory":["stranger"]})"},
        {"InventoryState", R"({"itemsInventory":["stranger"]})"},
    };
    // All the entries go into one save and are loaded together, on top of the one the fixture
    // stored.
    for (const auto& [key, text] : cases) Store(key, text);
    Start();

    ExpectPlayable();
    // ExpectPlayable() restarted the game, so these entries have been loaded and stored again, and
    // the unknown ids must have come through it.
    for (const auto& [key, text] : cases) EXPECT_NE(Stored(key).find("stranger"), std::string::npos) << key;
}

TEST_F(DamagedSaveTest, AnyNumberInPlaceOfEveryNumberLeavesAPlayableGame) {
    // Matches a value that begins with a digit or a minus, up to the closing brace:
    // {"level":{"value":3}} becomes {"level":{"value":-1}}. Texts and true or false are left as
    // they are.
    const std::regex inRecord(R"("value":-?\d[^}]*)");
    const Json sound = Json::Parse(soundSave);
    // 2147483647 is the largest 32-bit int, and 1.7E+308 is close to the largest double, so that
    // further sums or products can overflow.
    for (const std::string number : {"-1", "-1.7E+308", "2147483647", "1E+30", "1.7E+308", "1E+999", "NaN"}) {
        SCOPED_TRACE(number);
        Json spoiled;
        for (const auto& [key, entry] : sound.Members()) {
            const std::string& text = entry.AsString();
            // An entry that is no record is replaced whole, whatever it held.
            spoiled.Set(key,
                        text.starts_with('{') ? std::regex_replace(text, inRecord, "\"value\":" + number) : number);
        }
        ResetFiles();
        dataDirectory.Write(SaveName, spoiled.ToString());
        Start();

        ExpectPlayable();
        Crash();
    }
}

TEST_F(DamagedSaveTest, ADistrictWithImpossibleProgressKeepsItsLevelsAndRuns) {
    // Both are finite numbers that a double can hold, unlike the 1e999 above, which makes the
    // entry count as damaged. Here the level has to survive the bad progress.
    for (const char* progress : {"-1e300", "1e300"}) {
        SCOPED_TRACE(progress);
        ResetFiles();
        // The doubled braces are how fmt writes single ones; the lone {} takes the progress.
        Store("district_001", fmt::format(R"({{"level":{{"value":9}},"progressTimer":{{"value":{}}}}})", progress));
        Start();

        EXPECT_EQ(DistrictAt(0).level.Value(), 9);
        ExpectPlayable();
        Crash();
    }
}

}  // namespace
}  // namespace Tarnvale::Hollowmere
