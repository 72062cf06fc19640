/*
 * Records what three named sources pay, one entry for each payment in order of arrival, and drops
 * payments from elsewhere.
 */
#include "apps/brindlemark-play/autoplay/SideEarnings.h"

namespace Tarnvale::Play {
namespace {

constexpr std::string_view Sources[] = {"Paperplane", "Army Ads", "Tribute Flag"};

}  // namespace

void SideEarnings::SendEarnVirtualCurrency(const std::string& currency, double amount, const std::string& /*itemType*/,
                                           const std::string& itemId, const Tools::Analytics::AnalyticsParameters&) {
    if (std::ranges::find(Sources, itemId) == std::end(Sources)) return;
    // `clock` must be set before the first such payment, since an empty std::function throws when
    // called.
    earnings.Push(Json::Object{{"time", clock()}, {"source", itemId}, {"currency", currency}, {"amount", amount}});
}

}  // namespace Tarnvale::Play
