/*
 * Holds the logging that the adapters share: the helpers end in Print, which tests isLogged and
 * puts the adapter's tag in front.
 */
#include "game/services/analytics/tool/AbstractAnalyticsService.h"

#include "engine/base/Log.h"
#include "game/services/analytics/tool/AnalyticsUtility.h"

namespace Tarnvale::Tools::Analytics {

void AbstractAnalyticsService::Print(std::string_view line) const {
    if (isLogged) Log::Info("{} {}", logTag, line);
}

void AbstractAnalyticsService::PrintCurrencyEvent(std::string_view event, std::string_view currency, float amount,
                                                  std::string_view itemType, std::string_view itemId,
                                                  const AnalyticsParameters& parameters) const {
    // The text is built before Print tests isLogged, so the formatting costs time even with the
    // log off.
    Print(fmt::format("{} event, currency: {}, amount {}, itemType {}, itemId {}, {}", event, currency, amount,
                      itemType, itemId, AnalyticsUtility::ToPrintableString(parameters)));
}

void AbstractAnalyticsService::PrintDoubleNotSupported() const {
    // This only writes the notice; leaving the event unsent is up to the calling overload.
    Print("Double amount type is not supported, the event is not sent.");
}

}  // namespace Tarnvale::Tools::Analytics
