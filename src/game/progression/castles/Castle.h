#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "game/progression/castles/CastleReward.h"
#include "game/progression/castles/CastleState.h"

namespace Tarnvale::Hollowmere {

class AppState;
class PlayerData;
struct PlayerLevelConfig;

// Once started, grants each level's castle with its coins and gems. The game does not start it: the castle on the map
// follows `CastleChapterReward`.
class Castle : public Component {
public:
    void Construct(AppState& appState, PlayerData& player);
    void Initialize();

    const Reactive<std::string>& selectedCastle() const { return state->selectedCastle; }
    Stream<CastleReward> OnUnlocked() const { return onUnlocked; }

private:
    void OnLevelIntChanged(int level);
    static CastleReward GetReward(int level, const PlayerLevelConfig& config);
    static void GiveReward(const CastleReward& reward);

    Ref<AppState> appState;
    Ref<PlayerData> player;
    Ref<CastleState> state;
    Subject<CastleReward> onUnlocked;
};

}  // namespace Tarnvale::Hollowmere
