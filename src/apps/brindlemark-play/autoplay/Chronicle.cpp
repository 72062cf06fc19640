/*
 * Keeps a timed record of what happens in the running game. The constructor subscribes to the
 * game's values and events, whose callbacks pass a short text to Note, while NoteIncome adds to a
 * list of its own whenever it is called and finds a change. All subscriptions use the lifetime of
 * `following`, as their callbacks reach back into the chronicle. Payments of the side features
 * take another path: a SideEarnings component joins the analytics services and collects them, and
 * the destructor takes it out again.
 */
#include "apps/brindlemark-play/autoplay/Chronicle.h"

#include <cmath>
#include <map>
#include "apps/brindlemark-play/autoplay/Purchase.h"
#include "apps/brindlemark-play/autoplay/SideEarnings.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Object.h"
#include "game/core/events/GameEvents.h"
#include "game/core/save/SavedTime.h"
#include "game/core/settings/PlayerData.h"
#include "game/core/time/TimeCheatDetector.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/catalogue/IAPItemsEditor.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/economy/upgrades/UpgradeManager.h"
#include "game/features/calendars/CnyManager.h"
#include "game/features/calendars/NewPlayerRewardManager.h"
#include "game/features/freerewards/PlayerFreeRewardState.h"
#include "game/features/shop/IAPItemsState.h"
#include "game/features/treasureship/LoadedChestManager.h"
#include "game/progression/chapters/PlayerLevel.h"
#include "game/progression/offline/OfflineCoinsState.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/services/analytics/tool/StandardAnalytics.h"
#include "game/tutorials/TutorialManager.h"

namespace Tarnvale::Play {

using namespace Hollowmere;

// Reactive values first tell how things stand, which is no news.
Chronicle::Chronicle() : beganAt(Frame::Time(Clock::Real)) {
    FollowDistricts();
    FollowUpgrades();
    FollowProgress();
    FollowShop();
    FollowSideFeatures();
    // Must come after all the subscriptions: what they report while being made is dropped by Note,
    // yet still sets their starting values. The first income is noted at once, so the list begins
    // with one.
    hasBegun = true;
    NoteIncome();
}

void Chronicle::NoteIncome() {
    const double income = Income();
    // `lastIncome` starts empty, which differs from every number, so the first call adds an entry
    // even for an income of 0.
    if (income != lastIncome) incomes.Push(Json::Object{{"time", Time()}, {"coinsPerSecond", income}});
    lastIncome = income;
}

// Once a kingdom: a tutorial that shows a district unbuilt for a moment buys nothing.
void Chronicle::FollowDistricts() {
    for (const auto& district : Blackboard::DistrictManager().districts) {
        district->isPurchased.Subscribe(following.Current(), [this, id = district->Id()](bool isPurchased) {
            // The insertion happens even while Note is still silent. A district owned at the start
            // is thereby remembered, and is not reported as bought when its value is told again.
            if (isPurchased && bought.insert(id).second) Note("district bought: " + id);
        });
    }
    // An offering starts the next kingdom, where the same districts can be bought and noted again.
    Blackboard::Rebuild().OnRebuild().Subscribe(following.Current(), [this] { bought.clear(); });
}

void Chronicle::FollowUpgrades() {
    const auto follow = [this](const UpgradeCollection& collection, std::string deed) {
        // The inner callback outlives this call, so it holds its own copy of `deed`. A purchase of
        // several upgrades gives one note for each.
        collection.OnPurchased().Subscribe(following.Current(), [this, deed](const UpgradeList& upgrades) {
            for (const UpgradeConfig* upgrade : upgrades) Note(deed + upgrade->Id);
        });
    };
    follow(*Blackboard::UpgradeManager().mayor, "mayor hired: ");
    follow(*Blackboard::UpgradeManager().renovation, "renovation bought: ");
    follow(*Blackboard::UpgradeManager().heirloomUpgrade, "heirloom upgrade bought: ");
}

// A chapter is reached when its goal is met and its story told.
void Chronicle::FollowProgress() {
    Blackboard::Player().level->Level().Subscribe(
        following.Current(), [this](int chapter) { Note("chapter reached: " + std::to_string(chapter)); });
    Blackboard::Rebuild().OnRebuild().Subscribe(following.Current(), [this] { Note("offering made"); });
    Blackboard::TutorialManager().OnTutorialComplete().Subscribe(
        following.Current(), [this](const std::string& id) { Note("tutorial completed: " + id); });
}

// Gem purchases are named by their item; a store product by the first it ever was.
void Chronicle::FollowShop() {
    const auto gemPurchases = [] { return AppState::Instance().iapItemsState->purchasedItems; };
    // The event does not say what was bought, so the length of the gem purchases tells: if it grew
    // from 3 to 4, the last item is the new one; if it stayed at 3, the purchase came from the
    // store. `known` has to follow each time, or a later store product would be taken for a gem
    // purchase.
    GameEvents::Get().PurchaseSuccess.Subscribe(
        following.Current(), [=, this, known = gemPurchases().size()]() mutable {
            const std::vector<std::string> bought = gemPurchases();
            Note("purchase: " + (bought.size() > known ? bought.back() : std::string("store product")));
            known = bought.size();
        });
    // A claim sets its time to now; a tutorial may also set one back, which is no claim.
    const auto claimed = [this](std::string what) {
        return [this, what](const std::string& time) {
            // The minute allows for a delay between setting the time and reading it here: a claim
            // stamped 30 seconds ago counts, one stamped two minutes ago does not.
            if (SavedTime::Read(time) >= TimeCheatDetector::CurrentTime().AddMinutes(-1)) Note(what);
        };
    };
    const PlayerFreeRewardState& claims = *AppState::Instance().playerFreeRewardState;
    claims.freeGemsLastClaim.Subscribe(following.Current(), claimed("free gems claimed"));
    claims.freeTimeWarpLastClaim.Subscribe(following.Current(), claimed("free time warp claimed"));

    // The first total, say 5, is above 0 but falls before `hasBegun`, so it just becomes `known`.
    // From then on a rise to 6 is noted, and a fall lowers the mark so that the next hire counts
    // again.
    AppState::Instance().offlineCoinsState->totalUpgrades.Subscribe(following.Current(),
                                                                    [this, known = 0.0](double bats) mutable {
                                                                        if (bats > known) Note("bats hired");
                                                                        known = bats;
                                                                    });
    // A warp that leaves the wallet's list was used.
    const auto ownedWarps = [] {
        std::map<std::string, int> owned;
        for (const TimeWarp& warp : IAPItemsEditor::Instance().timeWarpItems) {
            owned[warp.id] = Blackboard::Inventory().GetItemCount(warp.id);
        }
        return owned;
    };
    // Compares the counts with those at the last change, beginning with those at the time of
    // subscribing. A fall from 3 to 1 gives one note, a rise gives none, and both become the new
    // `known`.
    GameEvents::Get().OnInventoryChanged.Subscribe(following.Current(), [=, this, known = ownedWarps()]() mutable {
        const std::map<std::string, int> owned = ownedWarps();
        for (const auto& [id, count] : owned) {
            if (count < known[id]) Note("time warp used: " + id);
        }
        known = owned;
    });
}

void Chronicle::Note(std::string what) {
    if (hasBegun) events.Push(Json::Object{{"time", Time()}, {"what", std::move(what)}});
}

double Chronicle::Time() const {
    // Rounds to tenths of a second: 12.34 becomes 123.4, then 123, then 12.3.
    return std::round((Frame::Time(Clock::Real) - beganAt) * 10) / 10;
}

}  // namespace Tarnvale::Play

namespace Tarnvale::Play {

// The component's clock calls back into this chronicle, so it must not outlive it. It leaves the
// list of services first, as the analytics would otherwise keep an entry for a destroyed
// component. If it is already gone, there is nothing to undo.
Chronicle::~Chronicle() {
    if (!sideEarnings) return;
    std::erase_if(Tools::Analytics::StandardAnalytics::Instance().services,
                  [this](const auto& service) { return service.Get() == sideEarnings.Get(); });
    sideEarnings->GetObject().Destroy();
}

const Json& Chronicle::Earnings() const {
    // Static, because the caller gets a reference that must stay valid when there is no component
    // to hold the earnings.
    static const Json none = Json::Array{};
    return sideEarnings ? sideEarnings->earnings : none;
}

// The gifts of the calendars and the ship as they are claimed; what planes, raids and tributes pay, as the game
// reports it to its analytics.
void Chronicle::FollowSideFeatures() {
    NewPlayerRewardManager::Instance().onClaim.Subscribe(following.Current(),
                                                         [this] { Note("gift claimed: calendar"); });
    CnyManager::Instance().onClaim.Subscribe(following.Current(), [this] { Note("gift claimed: lunar calendar"); });
    // A claim shows as a fall to zero: 3 and then 0 is noted, 0 and then 0 is not. `loaded` starts
    // at 0, so the first value told cannot pass for a claim.
    LoadedChestManager::Instance().TotalWatchValue().Subscribe(following.Current(),
                                                               [this, loaded = 0](int now) mutable {
                                                                   if (now == 0 && loaded > 0)
                                                                       Note("gift claimed: treasure ship");
                                                                   loaded = now;
                                                               });

    auto& analytics = Tools::Analytics::StandardAnalytics::Instance();
    auto& earnings = analytics.GetObject().AddChild("sideEarnings").Add<SideEarnings>();
    // Gives the earnings the same zero point as the events and incomes, so that the three lists
    // can be compared by time.
    earnings.clock = [this] { return Time(); };
    analytics.services.emplace_back(earnings);
    sideEarnings = earnings;
}

}  // namespace Tarnvale::Play
