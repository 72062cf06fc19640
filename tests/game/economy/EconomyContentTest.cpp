/*
 * Checks the economy data that the game ships with, where the other economy tests bring small rows
 * of their own. One part starts the game on the sound data and looks at opening prices and display
 * names. The rest puts one fault at a time into a config folder or record, starts the game and
 * expects a logged error that points to the place. A faulty start ends with Crash, so that the
 * next case begins with a new game.
 */
#include "engine/assets/Content.h"
#include "engine/text/Localization.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/progression/chapters/PlayerLevelConfig.h"
#include "game/progression/chapters/PlayerProgression.h"
#include "game/root/Configurations.h"
#include "game/support/GameTest.h"

namespace Tarnvale::Hollowmere {
namespace {

using ShippedEconomyTest = GameTest;

TEST_F(ShippedEconomyTest, MeetsWhatTheFirstStepsOfAGameRelyOn) {
    Start();
    const auto& districts = Blackboard::DistrictManager().districts;
    EXPECT_TRUE(districts[0]->canBuyDistrict.Value());
    // The price has to stay within the coins that the tutorial for the second district hands out,
    // which is why the faults below refuse 62.
    EXPECT_LE(districts[1]->BuyPrice.Value(), 61);
    EXPECT_LE(Blackboard::UpgradeManager().mayor->items[0]->UpgradeCost(), 1000);
}

TEST_F(ShippedEconomyTest, EverythingHasItsName) {
    Start();
    // The terms are gathered first and looked up in one loop, so a single run lists all the
    // missing names.
    std::vector<std::string> terms;
    const UpgradeManager& upgrades = Blackboard::UpgradeManager();
    for (const UpgradeConfig* row : upgrades.renovation->items) terms.push_back("RenovationName/" + row->benefitTarget);
    for (const UpgradeConfig* row : upgrades.heirloomUpgrade->items)
        terms.push_back("HeirloomUpgradeName/" + row->benefitTarget);
    for (const UpgradeConfig* row : upgrades.mayor->items) {
        terms.push_back("MayorName/" + row->Id);
        terms.push_back("DistrictName/" + row->benefitTarget);
    }
    for (const PlayerLevelConfig& level : Configurations::GetArray<PlayerLevelConfig>())
        terms.push_back("CastleName/" + level.castleID);
    for (BenefitType type : EnumValues<BenefitType>())
        terms.push_back(fmt::format("BenefitDescription/{}", EnumName(type)));
    for (const PlayerProgression& chapter : PlayerProgressionEditor::Instance().playerProgression) {
        // A chapter without an icon is exempt from having a description.
        if (!chapter.icon.empty()) terms.push_back(chapter.chapterDescription);
    }
    for (const std::string& term : terms) EXPECT_TRUE(HasTerm(term)) << term;
}

// Each case changes one field of the second shipped row.
TEST_F(ShippedEconomyTest, AFaultyRowIsRefusedByFileRowAndField) {
    // Values are JSON text, so strings carry their own quotes inside the raw literal. Several
    // cases are sound on their own and clash with other data: district_001 repeats the Id of the
    // first row, and a mayor called renovation_001 collides with a renovation. Upgrade Ids must
    // differ across folders because purchases of all kinds go into one list.
    const struct {
        const char* folder;
        const char* field;
        const char* value;
    } faults[] = {
        {"DistrictConfig", "Coefficient", "1"},
        {"DistrictConfig", "InitCost", "0"},
        {"DistrictConfig", "InitCost", "62"},  // more than the second-district tutorial gives
        {"DistrictConfig", "InitTime", "-1"},
        {"DistrictConfig", "InitRevenue", "0"},
        {"DistrictConfig", "Id", R"("district_001")"},
        {"DistrictConfig", "Id", R"("district_all")"},
        {"DistrictConfig", "Id", R"("TimeState")"},
        {"DistrictConfig", "MayorId", R"("mayor_003")"},
        {"MayorConfig", "Id", R"("renovation_001")"},
        {"MayorConfig", "benefitTarget", R"("district_001")"},
        {"RenovationConfig", "benefitModifier", "0"},
        {"RenovationConfig", "benefitTarget", R"("moat")"},
        {"RenovationConfig", "benefitType", R"("Luck")"},
        {"HeirloomUpgradeConfig", "transactionType", R"("Coins")"},
        {"MilestoneConfig", "levelReq", "1"},
        {"MilestoneConfig", "district", R"("moat")"},
        {"Crest", "sets", R"("plaid")"},
    };
    const Content shipped = Content::Shipped();
    for (const auto& [folder, field, value] : faults) {
        // Read from the shipped content and not from the replaced rows, so a case does not inherit
        // the fault of an earlier one.
        const Json sound = shipped.LoadJson(shipped.FilesIn(fmt::format("data/{}", folder)).front());
        std::string rows;
        int number = 0;
        for (Json row : sound.Items()) {
            // Counting starts at 1, as it does in the error message. The changed row must be the
            // second, since duplicates and order can be judged only against a row before it.
            if (++number == 2) row.Set(field, Json::Parse(value));
            rows += (number == 1 ? "[" : ",") + row.ToString();
        }
        ReplaceRows(folder, rows + "]");
        Start();
        EXPECT_TRUE(TestLog::TakeError(fmt::format("data/{}/rows.json, row 2, field {}", folder, field))) << value;
        Crash();
        // Folders occur in several cases, so the sound rows go back before the next one. Otherwise
        // its Start would meet two faults.
        ReplaceRows(folder, sound.ToString());
    }
}

TEST_F(ShippedEconomyTest, SoIsAnUnlockThatWaitsForAnUnknownDistrict) {
    // The target's typeId has to name a district, and the error gives the row inside the configs
    // list.
    ReplaceRecord("FeatureUnlockList",
                  R"({"configs": [{"feature": "unlockMap", "target": {"type": "HasMayor", "typeId": "moat"}}]})");
    Start();
    EXPECT_TRUE(TestLog::TakeError("FeatureUnlockList.json, row 1, field typeId"));
}

TEST_F(ShippedEconomyTest, SoAreTutorialsThatDoNotExist) {
    // A tutorial is named in two places, as the one to start and as the one whose end is awaited.
    // Both names are checked, and each fault is reported under its own field.
    const struct {
        const char* list;
        const char* error;
    } faults[] = {
        {R"({"items": [{"tutorial": "Tutorial Moat", "target": {"type": "StartGame"}}]})", "row 1, field tutorial"},
        {R"({"items": [{"tutorial": "Tutorial Intro", "target": {"type": "EndTutorial", "typeId": "Tutorial Moat"}}]})",
         "row 1, field typeId"},
    };
    for (const auto& [list, error] : faults) {
        ReplaceRecord("TutorialConfigList", list);
        Start();
        EXPECT_TRUE(TestLog::TakeError(fmt::format("TutorialConfigList.json, {}", error))) << error;
        Crash();
    }
}

TEST_F(ShippedEconomyTest, SoAreAFullDiscountAndListsThatDisagree) {
    // These faults lie between two lists or in a limit, so the cases look for the wording of the
    // rule. A discount multiplies the price by one minus its value: at 1 the price would be zero,
    // and no division could take the benefit back.
    const struct {
        const char* folder;
        const char* rows;
        const char* error;
    } faults[] = {
        {"PlayerLevelConfig", "[]", "one for each row of PlayerLevelConfig"},
        {"MayorConfig", "[]", "must name the mayor of the same row"},
        {"MilestoneConfig", "[]", "district_001 has no milestone"},
        {"BoosterConfig", R"([{"Id": "free", "benefitType": "Discount", "benefitModifier": 1}])", "must be below 1"},
    };
    for (const auto& [folder, rows, error] : faults) {
        // The replaced folders stay replaced from case to case. By the last case all four differ
        // from the shipped data, and the newest fault must still be reported.
        ReplaceRows(folder, rows);
        Start();
        EXPECT_TRUE(TestLog::TakeError(error)) << error;
        Crash();
    }
}

}  // namespace

}  // namespace Tarnvale::Hollowmere
