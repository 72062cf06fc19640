#include "game/features/specialoffers/views/SpecialOfferItemContent.h"

#include "engine/text/TextFormat.h"

namespace Tarnvale::Hollowmere::UI {

void BaseSpecialOfferItemContent::Initiate(double quantity) {
    itemText->SetText(FormatText("{0}", {quantity}));
}

void GemsContent::Initiate(double quantity) {
    itemText->SetText(FormatText("{0} Gems", {quantity}));
}

// Thirty-six hours read one day.
void TimewarpContent::Initiate(const TimeWarp& item) {
    itemText->SetText(FormatText("Timewarp {0} day(s)", {item.duration / 24}));
}

// The item adds its shares to the one share of profit that there is without it, so one share more doubles the profit.
void PermanentMultiplierContent::Initiate(const PermanentMultiplier& item) {
    itemText->SetText(FormatText("Permanent Multiplier X{0}", {1 + item.multiplier}));
}

void SkipAdsTicketContent::Initiate(const AdsSkipTicket& item) {
    itemText->SetText(FormatText("{0} Skip Ads Ticket", {item.count}));
}

}  // namespace Tarnvale::Hollowmere::UI
