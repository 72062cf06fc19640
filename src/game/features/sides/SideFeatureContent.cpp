/*
 * Checks the side features' tuning against the catalogue and the known story sequences.
 * CheckSideFeatureContent takes three reward lists through the CheckGifts template, which builds
 * an indexed field path for each row and hands the gift to CheckGift. A refusal thus points at one
 * field, such as newPlayerRewards.rewards[2].icon. Nothing is changed or kept.
 */
#include "game/features/sides/SideFeatureContent.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/assets/Content.h"
#include "game/core/config/GameParameters.h"
#include "game/economy/catalogue/IAPItemsEditor.h"

namespace Tarnvale::Hollowmere {
namespace {

void CheckGift(const GameReward& reward, const std::string& field, const IAPItemsEditor& catalogue,
               const ContentPlace& place) {
    // Infinity would pass the comparison with 0, so isfinite has to refuse it; an amount of
    // exactly 0 is allowed.
    place.Require(std::isfinite(reward.amount) && reward.amount >= 0, field + ".amount", "must be 0 or more");
    place.Require(!reward.icon.empty(), field + ".icon", "must name a picture");
    // For a time warp, data holds the id under which the catalogue must find it.
    if (reward.type == GameRewardType::TimeWarp) {
        place.Require(catalogue.FindTimeWarp(reward.data), field + ".data",
                      fmt::format("there is no time warp \"{}\"", reward.data));
    }
}

template <class Rows, class GiftOf>
void CheckGifts(const Rows& rows, const std::string& field, const IAPItemsEditor& catalogue, const ContentPlace& place,
                GiftOf giftOf) {
    for (std::size_t index = 0; index < rows.size(); ++index) {
        CheckGift(giftOf(rows[index]), fmt::format("{}[{}]", field, index), catalogue, place);
    }
}

}  // namespace

void CheckSideFeatureContent(const GameParameters& tuning, const IAPItemsEditor& catalogue,
                             const std::set<std::string>& sequenceIds) {
    const ContentPlace place = Content::PlaceOfRecord("GameParameters");
    // The return type is spelled out because a plain lambda would return a copy of each reward.
    const auto same = [](const GameReward& reward) -> const GameReward& { return reward; };
    CheckGifts(tuning.newPlayerRewards.rewards, "newPlayerRewards.rewards", catalogue, place, same);
    CheckGifts(tuning.loadedChest.rewards, "loadedChest.rewards", catalogue, place, same);
    const auto& days = tuning.chineseDailyRewards.rewards;
    CheckGifts(days, "chineseDailyRewards.rewards", catalogue, place,
               [](const CnyRewardData& day) -> const GameReward& { return day.reward; });
    for (std::size_t index = 0; index < days.size(); ++index) {
        place.Require(sequenceIds.contains(days[index].dialogue),
                      fmt::format("chineseDailyRewards.rewards[{}].dialogue", index),
                      fmt::format("there is no sequence \"{}\"", days[index].dialogue));
    }
}

}  // namespace Tarnvale::Hollowmere
