/*
 * Checks the loaded economy lists against each other, for faults that show only when several lists
 * are compared. Check first gathers the district ids, then holds milestones, upgrades, mayors,
 * crests and loot boxes to the ids they refer to. Each helper reports through the ContentPlace of
 * the offending row, and a failed rule throws, so later checks may rely on earlier ones.
 * RequireKnownDistrict stands apart: it reads the districts from Configurations and not from an
 * EconomyContent.
 */
#include "game/economy/EconomyContent.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/core/config/GameConstants.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {
namespace {

void RequireKnown(const Ids& known, const std::string& id, std::string_view field, const ContentPlace& place) {
    // The message is formatted only on failure, which an argument to Require could not manage.
    if (!known.contains(id)) place.Reject(field, fmt::format("\"{}\" is unknown", id));
}

// A district's id is its key in the save, where every other record is named "...State" and its values follow a "/".
void CheckSaveKey(const DistrictConfig& district, const ContentPlace& place) {
    // "MillState" and "mill/2" are refused, while "StateMill" passes, since only the ending
    // counts.
    const bool isTaken = district.Id.ends_with("State") || district.Id.find('/') != std::string::npos;
    place.Require(!isTaken, "Id", "has the form of another key of the save");
}

template <class Row>
void CheckUpgrades(const ContentRows<Row>& upgrades, TransactionType currency, const Ids& targets) {
    // The lambda takes the common UpgradeConfig, so one check serves renovations, mayors and
    // heirloom upgrades.
    upgrades.Check([&](const UpgradeConfig& upgrade, const ContentPlace& place) {
        RequireKnown(targets, upgrade.benefitTarget, "benefitTarget", place);
        place.Require(upgrade.transactionType == currency, "transactionType",
                      fmt::format("must be {}", EnumName(currency)));
    });
}

// The mayors stand in district order, one for each.
void CheckMayors(const ContentRows<MayorConfig>& mayors, const ContentRows<DistrictConfig>& districts) {
    const std::size_t count = districts.rows.size();
    // Surplus mayors are caught first, because the loop below walks the districts only. The place
    // at count is that of the first mayor too many.
    if (mayors.rows.size() > count) mayors.places[count].Reject("Id", "there are more mayors than districts");
    for (std::size_t index = 0; index < count; ++index) {
        const DistrictConfig& district = districts.rows[index];
        // The size test must come first. With three districts and two mayors, index 2 is unpaired
        // and rejected before mayors.rows[2] is read below.
        const bool isPaired = index < mayors.rows.size() && mayors.rows[index].Id == district.MayorId;
        districts.places[index].Require(isPaired, "MayorId", "must name the mayor of the same row");

        const MayorConfig& mayor = mayors.rows[index];
        // Auto is the benefit that BenefitManager turns into a mayor.
        mayors.places[index].Require(mayor.benefitType == BenefitType::Auto, "benefitType", "must be Auto");
        mayors.places[index].Require(mayor.benefitTarget == district.Id, "benefitTarget", "must be " + district.Id);
    }
}

void CheckMilestones(const ContentRows<MilestoneConfig>& milestones, const Ids& targets) {
    std::map<std::string, int> highestLevel;
    milestones.Check([&](const MilestoneConfig& milestone, const ContentPlace& place) {
        RequireKnown(targets, milestone.district, "district", place);
        RequireKnown(targets, milestone.benefitTarget, "benefitTarget", place);
        // A district not met before starts at 0 in the map, so its first level must be 1 or more.
        // Levels 10, 25, 25 fail at the third row. Rows of different districts may be mixed, as
        // each district has its own maximum.
        place.Require(milestone.levelReq > highestLevel[milestone.district], "levelReq",
                      "the levels of a district must ascend");
        highestLevel[milestone.district] = milestone.levelReq;
    });
    // This needs the map filled by all rows above. The targets include the id for all districts,
    // so that one needs a milestone of its own too.
    for (const std::string& target : targets) {
        ContentPlace{"data/MilestoneConfig"}.Require(highestLevel.contains(target), "district",
                                                     target + " has no milestone");
    }
}

void CheckCrests(const EconomyContent& content) {
    // Collecting the ids also refuses empty and repeated ones.
    const Ids sets = UniqueIds(content.crestSets);
    const Ids crests = UniqueIds(content.crests);
    content.crests.Check(
        [&](const Crest& crest, const ContentPlace& place) { RequireKnown(sets, crest.sets, "sets", place); });
    content.lootBoxes.Check([&](const CrestLootBox& box, const ContentPlace& place) {
        for (const auto& entry : box.lootConfig) {
            place.Require(!entry.crestVariation.empty(), "crestVariation", "must not be empty");
            for (const std::string& id : entry.crestVariation) RequireKnown(crests, id, "crestVariation", place);
        }
    });
}

}  // namespace

void EconomyContent::Check() const {
    // Seeding the set with the id for all districts lets benefits target it and stops a district
    // from taking it as its own.
    const Ids targets = UniqueIds(districts, {GameConstants::AllDistrictsID});
    districts.Check(CheckSaveKey);

    // Called only for its refusal of empty or repeated ids, so the returned set is dropped.
    UniqueIds(milestones);
    CheckMilestones(milestones, targets);

    // One saved list holds the purchases of all three kinds.
    UniqueIds(heirloomUpgrades, UniqueIds(mayors, UniqueIds(renovations)));
    CheckUpgrades(renovations, TransactionType::Coins, targets);
    CheckUpgrades(mayors, TransactionType::Coins, targets);
    CheckUpgrades(heirloomUpgrades, TransactionType::Heirloom, targets);
    CheckMayors(mayors, districts);

    UniqueIds(boosters);
    CheckCrests(*this);
}

void RequireKnownDistrict(const TargetConfig& target, const ContentPlace& place) {
    // A goal that names no district has nothing to look up and passes.
    if (!target.NamesADistrict()) return;
    const auto isNamed = [&target](const DistrictConfig& district) { return district.Id == target.typeId; };
    place.Require(std::ranges::any_of(Configurations::GetArray<DistrictConfig>(), isNamed), "typeId",
                  "is not a district");
}

}  // namespace Tarnvale::Hollowmere
