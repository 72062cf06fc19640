/*
 * Keeps the no-adverts option as two saved values, a flag and an end date held as text. The store
 * reaches the two grants through callbacks registered under their payout subtypes, and a tick each
 * second compares the clock with the end date. When that date passes only the flag is cleared and
 * the old date stays, so whoever needs to know whether the option is on must read the flag.
 */
#include "game/features/noads/NoAdsManager.h"

#include "engine/text/Localization.h"
#include "game/core/config/GameParameters.h"
#include "game/core/format/GameUtility.h"
#include "game/core/settings/AdvertsOff.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/core/time/TimeManager.h"
#include "game/core/wallet/Inventory.h"
#include "game/features/noads/NoAdsProducts.h"
#include "game/features/shop/store/ProductGrants.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {
namespace {

// `DateTime::Max()`, as a save holds it.
constexpr char Forever[] = "9999-12-31T23:59:59.9999999";

}  // namespace

// The option says itself whether adverts are off, and grants its own store payouts.
void NoAdsManager::RegisterInstance() {
    state = tracker->Construct();
    AdvertsOff::Register(state->noAds);
    // Both callbacks look the instance up when a payout arrives instead of holding a pointer to
    // this one.
    Tools::IAP::ProductGrants::Register(SUBTYPE_NO_ADS_LIMITED, [] { Instance().PurchaseLimitedNoAdds(); });
    Tools::IAP::ProductGrants::Register(SUBTYPE_NO_ADS_PERMANENT, [] { Instance().PurchaseNoAds(); });
}

void NoAdsManager::ReleaseInstance() {
    AdvertsOff::Unregister(state->noAds);
}

void NoAdsManager::OnEnabled() {
    Blackboard::Time().OnTickEverySec().Subscribe(UntilDisabled(), [this] { CheckEligibility(); });
}

// Both grants set the date first, so that whoever hears of the option reads its new end.
void NoAdsManager::PurchaseLimitedNoAdds() {
    // With 3 days left and `days` at 7, a new purchase ends 7 days from now, not 10.
    if (IsLimited()) state->noAdsEndDate.Set(TimeCheatDetector::CurrentTime().AddDays(days).ToString());
    state->noAds.Set(true);
}

void NoAdsManager::PurchaseNoAds() {
    state->noAdsEndDate.Set(Forever);
    state->noAds.Set(true);
    ConvertAdsSkipTicket();
}

void NoAdsManager::CheckEligibility() {
    // The clock cannot pass the largest date, so the permanent option is never switched off here.
    if (TimeCheatDetector::CurrentTime() > EndDate()) state->noAds.Set(false);
}

std::string NoAdsManager::TimeLeftText() const {
    const TimeSpan left = EndDate() - TimeCheatDetector::CurrentTime();
    return left.TotalSeconds() < 0 ? Translate("ENDED") : GameUtility::ToDynamicTimeString(left);
}

void NoAdsManager::ConvertAdsSkipTicket() {
    Inventory& wallet = Blackboard::Inventory();
    const double tickets = wallet.skipAdsTicket().Value();
    const double gems = tickets * Blackboard::GameParameters().noAdsSettings.gemsPerAdsSkipTicket;
    wallet.Give(TransactionType::Gems, gems);
    // Emptied after the payout, so that a repeated grant pays nothing more: 4 tickets at 10 gems
    // give 40 once, then 0.
    wallet.skipAdsTicket().Set(0);
    Log::Info("{} has been converted to {} gems", tickets, gems);
}

}  // namespace Tarnvale::Hollowmere
