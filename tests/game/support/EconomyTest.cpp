/*
 * Puts a small set of hand-written rows in place of the shipped economy: three districts, the
 * upgrades that act on them and their milestones. The helpers turn short descriptions into JSON
 * rows, and the constructor writes them as content files without starting the game, so they take
 * effect at the test's own Start(). Purchase then looks an upgrade up by its Id in the running
 * game.
 */
#include "game/support/EconomyTest.h"

#include "game/economy/upgrades/UpgradeManager.h"

namespace Tarnvale::Hollowmere {
namespace {

// Each MayorId must equal the Id of a row in the MayorConfig written below, or the district has no
// mayor to find.
constexpr char Districts[] = R"([
{"Id": "farm", "InitCost": 4, "Coefficient": 1.07, "InitTime": 2, "InitRevenue": 1.1, "MayorId": "rabbit"},
{"Id": "mill", "InitCost": 60, "Coefficient": 1.15, "InitTime": 0.5, "InitRevenue": 10, "MayorId": "mouse"},
{"Id": "mine", "InitCost": 700, "Coefficient": 1.5, "InitTime": 0.3, "InitRevenue": 100, "MayorId": "mole"}])";

// What an upgrade or milestone does: whom it acts on, in what way and by how much.
struct Benefit {
    const char* target;
    const char* type;
    double amount;
};

// Returns bare fields without enclosing braces, so that both row builders can place them inside
// their own object.
std::string FieldsOf(Benefit benefit) {
    return fmt::format(R"("benefitTarget": "{}", "benefitType": "{}", "benefitModifier": {})", benefit.target,
                       benefit.type, benefit.amount);
}

// The price is written as a base and a power of ten: 100 becomes base 10 with exponent 1. The
// division is between integers, so a cost has to be a multiple of ten to be kept exactly.
std::string UpgradeRow(const char* id, int cost, const char* currency, Benefit benefit) {
    return fmt::format(R"({{"Id": "{}", "costBase": {}, "costExponent": 1, "transactionType": "{}", {}}})", id,
                       cost / 10, currency, FieldsOf(benefit));
}

std::string MilestoneRow(const char* district, int level, Benefit benefit) {
    // The numbered placeholders use the district and level twice, so that the Id follows from
    // them: "farm" and 10 give "farm_10". Doubled braces print as single ones.
    return fmt::format(R"({{"Id": "{0}_{1}", "district": "{0}", "levelReq": {1}, {2}}})", district, level,
                       FieldsOf(benefit));
}

// The opening bracket comes with the first row and a comma with each later one, so at least one
// row is needed.
std::string List(std::initializer_list<std::string> rows) {
    std::string list;
    for (const std::string& row : rows) list += (list.empty() ? "[" : ",") + row;
    return list + "]";
}

}  // namespace

EconomyTest::EconomyTest() {
    ReplaceRows("DistrictConfig", Districts);
    // Missions, unlocks and tutorials are emptied and not left alone, because OwnContent starts as
    // a copy of the shipped data.
    ReplaceRows("MissionConfig", "[]");
    ReplaceRecord("FeatureUnlockList", "{}");
    ReplaceRecord("TutorialConfigList", "{}");
    ReplaceRows("MayorConfig", List({
                                   UpgradeRow("rabbit", 100, "Coins", {"farm", "Auto", 1}),
                                   UpgradeRow("mouse", 200, "Coins", {"mill", "Auto", 1}),
                                   UpgradeRow("mole", 300, "Coins", {"mine", "Auto", 1}),
                               }));
    // "district_all" is no district's Id: it addresses all the districts at once, so these rows
    // mix with those aimed at the farm alone.
    ReplaceRows("RenovationConfig", List({
                                        UpgradeRow("plough", 400, "Coins", {"farm", "Profit", 3}),
                                        UpgradeRow("roads", 500, "Coins", {"district_all", "Speed", 2}),
                                        UpgradeRow("purse", 200, "Coins", {"district_all", "Gem", 7}),
                                    }));
    // These are paid for in heirlooms, so a test that buys one has to provide that balance and not
    // coins.
    ReplaceRows("HeirloomUpgradeConfig", List({
                                             UpgradeRow("silver", 100, "Heirloom", {"district_all", "Legacy", 0.25}),
                                             UpgradeRow("hoe", 150, "Heirloom", {"farm", "LevelUp", 10}),
                                             UpgradeRow("scales", 300, "Heirloom", {"district_all", "Discount", 0.5}),
                                             UpgradeRow("lantern", 50, "Heirloom", {"mine", "Profit", 2}),
                                         }));
    // The levels are chosen to meet. The mill's row at 110 lies ten levels above its row at 100,
    // which is the amount of that row's LevelUp, and the rows for all districts use the same
    // levels 10, 25 and 50 as the farm's.
    ReplaceRows("MilestoneConfig", List({
                                       MilestoneRow("farm", 10, {"farm", "Profit", 2}),
                                       MilestoneRow("farm", 25, {"farm", "Gem", 5}),
                                       MilestoneRow("farm", 50, {"farm", "Profit", 4}),
                                       MilestoneRow("mill", 100, {"mill", "LevelUp", 10}),
                                       MilestoneRow("mill", 110, {"mill", "Profit", 2}),
                                       MilestoneRow("mill", 200, {"mill", "Profit", 2}),
                                       MilestoneRow("mine", 100, {"mine", "Speed", 2}),
                                       MilestoneRow("district_all", 10, {"district_all", "Profit", 2}),
                                       MilestoneRow("district_all", 25, {"district_all", "Gem", 100}),
                                       MilestoneRow("district_all", 50, {"district_all", "Speed", 2}),
                                   }));
}

void EconomyTest::Purchase(std::string_view id) {
    for (const char* name : {"Renovation", "Mayor", "HeirloomUpgrade"}) {
        UpgradeCollection& collection = *Blackboard::UpgradeManager().GetCollectionByName(name);
        for (const UpgradeConfig* upgrade : collection.items) {
            // Stops at the first match, so an Id must not occur in two of the three collections.
            if (upgrade->Id == id) return collection.Purchase(*upgrade);
        }
    }
    // FAIL returns from this function only; the calling test goes on, although it is marked as
    // failed.
    FAIL() << "There is no upgrade " << id;
}

}  // namespace Tarnvale::Hollowmere
