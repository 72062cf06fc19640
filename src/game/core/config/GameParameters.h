/*
 * Holds the tuning values in one nested struct per feature, each with a member of that struct
 * beside it. Fields lets the loader fill them and Validate then checks them. A record left at its
 * defaults does not pass: `multipliers` is empty and goldenPlaneOneInMany is 0, so the content has
 * to supply these.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/ContentPlace.h"
#include "game/core/config/CnyRewardData.h"
#include "game/core/rewards/GameReward.h"

namespace Tarnvale::Hollowmere {

// The tuning record, data/GameParameters.json: every number of the balance that is not a row of some list.
struct GameParameters {
    // Not the wallet's class of that name, which this one hides inside GameParameters.
    struct Inventory {
        double startingCoin = 0;
        void Fields(FieldList& f);
    } inventory;

    struct VideoBonus {
        // The count is the index: with {1, 2, 3}, no video gives 1 and two videos give 3. Validate
        // wants at least one entry.
        std::vector<float> multipliers;  // by the number of videos watched
        int duration = 0;                // seconds
        void Fields(FieldList& f);
    } videoBonus;

    struct Rebuild {
        double firstRebuildHeirloom = 0;
        double bonusProfitPerHeirloom = 0;
        double adsOfferBonusPercentage = 0;
        void Fields(FieldList& f);
    } rebuild;

    struct Session {
        int secondsForNewSession = 0;
        void Fields(FieldList& f);
    } session;

    struct OfflineCoins {
        int maxSecond = 0;
        int bonusMultiplier = 0;
        int maximumUpgrade = 0;
        float upgradeBonusDuration = 0;  // seconds
        double upgradePrice = 0;
        double addedPrice = 0;
        void Fields(FieldList& f);
    } offlineCoins;

    struct Upgrades {
        double heirloomUpgradeLimitPercentage = 0;
        void Fields(FieldList& f);
    } upgrades;

    struct FeedbackBonusCoins {
        double totalProfitInSeconds = 0;
        void Fields(FieldList& f);
    } feedbackBonusCoins;

    struct Tutorial {
        int milestoneHelperRebuildCount = 0;  // the first-time phase lasts until this many rebuilds
        void Fields(FieldList& f);
    } tutorial;

    // The cooldowns here are in hours, unlike the seconds of videoBonus and loadedChest;
    // GameUtility::HourToSeconds turns 0.5 into 1800.
    struct FreeGem {
        double gemReward = 0;
        float cooldown = 0;  // hours
        float timeWarpHour = 0;
        float timeWarpCooldown = 0;  // hours
        void Fields(FieldList& f);
    } freeGem;

    struct Paperplane {
        float profitReward = 0;
        double gemReward = 0;
        float adsMultiplier = 0;
        int spawnInterval = 0;
        float waitSpawnOnStart = 0;
        // At least 1 by Validate, so the 0 here must be replaced by the content.
        int goldenPlaneOneInMany = 0;
        // Also the least that GameUtility::RewardForNextHours answers: at this default, a profit
        // of 40000 is raised to 100000.
        double minimumGoldReward = 100000;
        void Fields(FieldList& f);
    } paperplane;

    struct PersistentVariables {
        // Validate refuses a name that SharedAssets::Find does not know.
        std::vector<std::string> variables;  // the names of shared assets
        void Fields(FieldList& f);
    } persistentVariables;

    struct ArmyAds {
        float spawnIntervalStart = 120;
        float spawnIntervalMax = 240;
        float spawnIntervalIncrease = 15;
        float attackDuration = 15;
        float profitSecPerTap = 2;
        float adsMultiplier = 3;
        double minimumTapProfit = 100000;
        void Fields(FieldList& f);
    } armyAds;

    struct TributeFlag {
        float spawnInterval = 300;
        float profitPerTribute = 3600;
        // At least 1, so this default is also the lowest value accepted.
        int maxAccumulateTribute = 1;
        void Fields(FieldList& f);
    } tributeFlag;

    struct LoadedChest {
        // The default is one day, 24 * 3600.
        float claimInterval = 86400;  // seconds
        std::vector<GameReward> rewards;
        void Fields(FieldList& f);
    } loadedChest;

    struct NewPlayerRewards {
        std::vector<GameReward> rewards;
        void Fields(FieldList& f);
    } newPlayerRewards;

    struct ChineseDailyRewards {
        std::vector<CnyRewardData> rewards;
        void Fields(FieldList& f);
    } chineseDailyRewards;

    struct NoAdsSettings {
        int gemsPerAdsSkipTicket = 10;
        // The store's products that the no-adverts popup sells.
        std::string limitedProductId;
        std::string permanentProductId;
        void Fields(FieldList& f);
    } noAdsSettings;

    struct WeeklyGemsSettings {
        // At least 1 by Validate.
        int days = 7;
        // Checked together with gemsPerDay: neither may be negative, and 0 passes.
        double initialGems = 100;
        double gemsPerDay = 200;
        void Fields(FieldList& f);
    } weeklyGemsSettings;

    // A new group needs its line there as well as its member here.
    void Fields(FieldList& f);
    // For use once Fields has filled the record; a limit on a new value belongs there.
    void Validate(const ContentPlace& place) const;
};

}  // namespace Tarnvale::Hollowmere
