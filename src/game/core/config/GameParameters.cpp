/*
 * Ties the members of the tuning record to their names in the content and states which values are
 * acceptable. The outer Fields names the groups, and the Fields of each group names its members.
 * Validate reads the filled record as a whole, so it belongs after the loading. A member added to
 * the header needs a line in its group's Fields before the content can set it.
 */
#include "game/core/config/GameParameters.h"

#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// The quoted name is the key in the content, so it has to change together with the data, whereas
// the member can be renamed freely.
void GameParameters::Inventory::Fields(FieldList& f) {
    f("startingCoin", startingCoin);
}

void GameParameters::VideoBonus::Fields(FieldList& f) {
    f("multipliers", multipliers);
    f("duration", duration);
}

void GameParameters::Rebuild::Fields(FieldList& f) {
    f("firstRebuildHeirloom", firstRebuildHeirloom);
    f("bonusProfitPerHeirloom", bonusProfitPerHeirloom);
    f("adsOfferBonusPercentage", adsOfferBonusPercentage);
}

void GameParameters::Session::Fields(FieldList& f) {
    f("secondsForNewSession", secondsForNewSession);
}

void GameParameters::OfflineCoins::Fields(FieldList& f) {
    f("maxSecond", maxSecond);
    f("bonusMultiplier", bonusMultiplier);
    f("maximumUpgrade", maximumUpgrade);
    f("upgradeBonusDuration", upgradeBonusDuration);
    f("upgradePrice", upgradePrice);
    f("addedPrice", addedPrice);
}

void GameParameters::Upgrades::Fields(FieldList& f) {
    f("heirloomUpgradeLimitPercentage", heirloomUpgradeLimitPercentage);
}

void GameParameters::FeedbackBonusCoins::Fields(FieldList& f) {
    f("totalProfitInSeconds", totalProfitInSeconds);
}

void GameParameters::Tutorial::Fields(FieldList& f) {
    f("milestoneHelperRebuildCount", milestoneHelperRebuildCount);
}

// The values are bound as they are written, without conversion: both cooldowns stay in hours,
// while videoBonus.duration is in seconds.
void GameParameters::FreeGem::Fields(FieldList& f) {
    f("gemReward", gemReward);
    f("cooldown", cooldown);
    f("timeWarpHour", timeWarpHour);
    f("timeWarpCooldown", timeWarpCooldown);
}

// minimumGoldReward is also the floor of GameUtility::RewardForNextHours, so a change to it is
// felt by the callers of that too.
void GameParameters::Paperplane::Fields(FieldList& f) {
    f("profitReward", profitReward);
    f("gemReward", gemReward);
    f("adsMultiplier", adsMultiplier);
    f("spawnInterval", spawnInterval);
    f("waitSpawnOnStart", waitSpawnOnStart);
    f("goldenPlaneOneInMany", goldenPlaneOneInMany);
    f("minimumGoldReward", minimumGoldReward);
}

// The list holds names, not the assets themselves; Validate looks each of them up.
void GameParameters::PersistentVariables::Fields(FieldList& f) {
    f("variables", variables);
}

void GameParameters::ArmyAds::Fields(FieldList& f) {
    f("spawnIntervalStart", spawnIntervalStart);
    f("spawnIntervalMax", spawnIntervalMax);
    f("spawnIntervalIncrease", spawnIntervalIncrease);
    f("attackDuration", attackDuration);
    f("profitSecPerTap", profitSecPerTap);
    f("adsMultiplier", adsMultiplier);
    f("minimumTapProfit", minimumTapProfit);
}

void GameParameters::TributeFlag::Fields(FieldList& f) {
    f("spawnInterval", spawnInterval);
    f("profitPerTribute", profitPerTribute);
    f("maxAccumulateTribute", maxAccumulateTribute);
}

void GameParameters::LoadedChest::Fields(FieldList& f) {
    f("claimInterval", claimInterval);
    f("rewards", rewards);
}

void GameParameters::NewPlayerRewards::Fields(FieldList& f) {
    f("rewards", rewards);
}

// Each entry is a CnyRewardData, whose own Fields names the title, the dialogue and the reward.
void GameParameters::ChineseDailyRewards::Fields(FieldList& f) {
    f("rewards", rewards);
}

void GameParameters::NoAdsSettings::Fields(FieldList& f) {
    f("gemsPerAdsSkipTicket", gemsPerAdsSkipTicket);
    f("limitedProductId", limitedProductId);
    f("permanentProductId", permanentProductId);
}

void GameParameters::WeeklyGemsSettings::Fields(FieldList& f) {
    f("days", days);
    f("initialGems", initialGems);
    f("gemsPerDay", gemsPerDay);
}

// These keys are also the first part of the paths that Validate gives, as in
// "paperplane.spawnInterval", so the two should be changed together.
void GameParameters::Fields(FieldList& f) {
    f("inventory", inventory);
    f("videoBonus", videoBonus);
    f("rebuild", rebuild);
    f("session", session);
    f("offlineCoins", offlineCoins);
    f("upgrades", upgrades);
    f("feedbackBonusCoins", feedbackBonusCoins);
    f("tutorial", tutorial);
    f("freeGem", freeGem);
    f("paperplane", paperplane);
    f("persistentVariables", persistentVariables);
    f("armyAds", armyAds);
    f("tributeFlag", tributeFlag);
    f("loadedChest", loadedChest);
    f("newPlayerRewards", newPlayerRewards);
    f("chineseDailyRewards", chineseDailyRewards);
    f("noAdsSettings", noAdsSettings);
    f("weeklyGemsSettings", weeklyGemsSettings);
}

void GameParameters::Validate(const ContentPlace& place) const {
    // A start with 0 coins is accepted.
    place.Require(inventory.startingCoin >= 0, "inventory.startingCoin", "must not be negative");
    // The list is indexed by the videos watched, so entry 0 is the factor for none. A single entry
    // is enough; an empty list would have no factor even for that.
    place.Require(!videoBonus.multipliers.empty(), "videoBonus.multipliers", "needs the factor without a bonus");
    // The side features divide by these, or draw from them.
    place.Require(paperplane.goldenPlaneOneInMany >= 1, "paperplane.goldenPlaneOneInMany", "must be 1 or more");
    // 0 passes here, unlike for tributeFlag.spawnInterval below.
    place.Require(paperplane.spawnInterval >= 0, "paperplane.spawnInterval", "must not be negative");
    place.Require(paperplane.adsMultiplier >= 0, "paperplane.adsMultiplier", "must not be negative");
    place.Require(paperplane.minimumGoldReward >= 0, "paperplane.minimumGoldReward", "must not be negative");
    // Has to be above 0, while the two spawn intervals that follow may be 0.
    place.Require(armyAds.attackDuration > 0, "armyAds.attackDuration", "must be more than 0");
    // The start and the maximum are each checked alone; their order is left to the data.
    place.Require(armyAds.spawnIntervalStart >= 0, "armyAds.spawnIntervalStart", "must not be negative");
    place.Require(armyAds.spawnIntervalMax >= 0, "armyAds.spawnIntervalMax", "must not be negative");
    place.Require(armyAds.adsMultiplier >= 0, "armyAds.adsMultiplier", "must not be negative");
    place.Require(armyAds.minimumTapProfit >= 0, "armyAds.minimumTapProfit", "must not be negative");
    // 0 is refused as well as a negative interval.
    place.Require(tributeFlag.spawnInterval > 0, "tributeFlag.spawnInterval", "must be more than 0");
    place.Require(tributeFlag.maxAccumulateTribute >= 1, "tributeFlag.maxAccumulateTribute", "must be 1 or more");
    place.Require(tributeFlag.profitPerTribute >= 0, "tributeFlag.profitPerTribute", "must not be negative");
    place.Require(loadedChest.claimInterval >= 0, "loadedChest.claimInterval", "must not be negative");
    place.Require(weeklyGemsSettings.days >= 1, "weeklyGemsSettings.days", "must be 1 or more");
    // Two values share this check, so the error names the group and not one field.
    place.Require(weeklyGemsSettings.initialGems >= 0 && weeklyGemsSettings.gemsPerDay >= 0, "weeklyGemsSettings",
                  "pays no negative gems");
    // Looks each name up while the content is checked, so that a misspelt one is reported here and
    // not when the variable is first used. The shared assets must be known before this record is
    // validated. An empty list passes.
    for (const std::string& name : persistentVariables.variables) {
        // The message is put together for each name, found or not, since arguments are evaluated
        // before the call.
        place.Require(SharedAssets::Find(name), "persistentVariables.variables", name + " is not a shared asset");
    }
}

}  // namespace Tarnvale::Hollowmere
