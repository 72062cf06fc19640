#include "game/progression/castles/NewCastleRewardMenu.h"

#include <fmt/core.h>

#include "game/core/format/CurrencyUtility.h"
#include "game/ui/assets/AssetLoader.h"

namespace Tarnvale::Hollowmere::UI {

void NewCastleRewardView::Initialize(const CastleReward& reward) {
    castlePortrait->SetSprite(AssetLoader::GetCastlePortrait(reward.castleID));
    playerLevel->SetText(std::to_string(reward.level));
    castleName->SetText(reward.castleID);
    coinReward->SetText(CurrencyUtility::ToAnnotated(reward.coins));
    gemReward->SetText(fmt::format("{}", reward.gems));
}

}  // namespace Tarnvale::Hollowmere::UI
