/*
 * Fills the reward popup from one `CastleReward`, with the portrait and the name both looked up by
 * castle id.
 */
#include "game/progression/castles/NewCastleRewardMenu.h"

#include "engine/text/Localization.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/economy/assets/AssetLoader.h"

namespace Tarnvale::Hollowmere::UI {

void NewCastleRewardView::Initialize(const CastleReward& reward) {
    castlePortrait->SetSprite(AssetLoader::GetCastlePortrait(reward.castleID));
    playerLevel->SetText(std::to_string(reward.level));
    // The id completes the translation key, as in "CastleName/castle_001", so each castle needs
    // such an entry.
    castleName->SetText(Translate("CastleName/" + reward.castleID));
    coinReward->SetText(CurrencyUtility::ToAnnotated(reward.coins));
    gemReward->SetText(TextArgument(reward.gems).text);
}

}  // namespace Tarnvale::Hollowmere::UI
