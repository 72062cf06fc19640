/*
 * Follows the player's level and, when that level's castle is new, unlocks and selects it, pays
 * its reward and then announces it. `Construct` must come before `Initialize`, which takes the
 * castle state from the app state. `selectedCastle` reads that same state, so it needs
 * `Initialize` too.
 */
#include "game/progression/castles/Castle.h"

#include "engine/base/Log.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/chapters/PlayerLevelConfig.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/root/Configurations.h"

namespace Tarnvale::Hollowmere {

void Castle::Construct(AppState& appState, PlayerData& player) {
    this->appState = appState;
    this->player = player;
}

void Castle::Initialize() {
    state = appState->castle;
    player->level->Level().Subscribe(UntilDestroyed(), [this](int level) { OnLevelIntChanged(level); });
}

void Castle::OnLevelIntChanged(int level) {
    const auto& playerLevels = Configurations::GetArray<PlayerLevelConfig>();
    // Levels count from 1 and the array from 0: level 3 reads entry 2. A level outside the table
    // gives nothing.
    if (level < 1 || level > std::ssize(playerLevels)) return;
    const PlayerLevelConfig& config = playerLevels[level - 1];
    // Keeps a reward from being paid twice when a level is reported again or several levels name
    // the same castle.
    if (state->IsUnlocked(config.castleID)) return;

    // Unlocking comes first because `Select` refuses a locked castle. The announcement comes last,
    // so listeners find the castle selected and the reward paid.
    state->Unlock(config.castleID);
    state->Select(config.castleID);
    const CastleReward reward = GetReward(level, config);
    GiveReward(reward);
    onUnlocked.Emit(reward);
}

CastleReward Castle::GetReward(int level, const PlayerLevelConfig& config) {
    const double perSecond = Blackboard::DistrictManager().GetTotalProfitPerSecond(false);
    // The configured coin reward is a number of seconds of profit: at 200 coins per second, a
    // value of 600 pays 120000.
    const double coins = perSecond * config.coinReward;
    Log::Info("Coins : {} sec X {} = {}, and {} gems", config.coinReward, CurrencyUtility::ToAnnotated(perSecond),
              CurrencyUtility::ToAnnotated(coins), config.gemReward);
    return {level, config.castleID, coins, static_cast<double>(config.gemReward)};
}

void Castle::GiveReward(const CastleReward& reward) {
    Blackboard::Inventory().Give(TransactionType::Coins, reward.coins);
    Blackboard::Inventory().Give(TransactionType::Gems, reward.gems);
}

}  // namespace Tarnvale::Hollowmere
