/*
 * Lists the sample menus of the side features, which SampleMenus joins to its own list. Each entry
 * pairs a menu's class name with a function that opens it and that, where Open alone is not
 * enough, first prepares the feature or then fills in the menu.
 */
#include "apps/brindlemark-play/commands/SampleMenus.h"
#include "engine/base/TypeName.h"
#include "game/features/armyraid/ArmyAdsActionMenu.h"
#include "game/features/armyraid/ArmyAdsController.h"
#include "game/features/armyraid/ArmyAdsMenu.h"
#include "game/features/calendars/AngbaoMenu.h"
#include "game/features/calendars/CnyMenu.h"
#include "game/features/calendars/NewPlayerRewardMenu.h"
#include "game/features/paperplane/PaperplaneMenu.h"
#include "game/features/treasureship/LoadedChestManager.h"
#include "game/features/treasureship/LoadedChestMenu.h"
#include "game/features/tribute/TributeMenus.h"
#include "game/features/weeklygems/WeeklyGemsMenu.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Play {
namespace {

using namespace Hollowmere;
using namespace Hollowmere::UI;

// Without an argument, the menu is opened by its plain Open. The name comes from T alone, so a
// function given here must open that same menu.
template <class T>
SampleMenu Offered(void (*open)() = [] { T::Open(); }) {
    return {TypeName<T>(), open};
}

// In the season, or it would show no day to claim. Its side button hears of the season with the next report of its
// flag, and shows from then on in this run.
void OpenLunarCalendar() {
    RemoteConfigManager::Instance().configData.chineseNewYear = true;
    BoolVariable& shown = SharedAssets::Flag("cnyMayorUnlock");
    // The flag keeps its value; it is set again only for the report to those who listen to it.
    shown.Set(shown.Value());
    CnyMenu::Open();
}

// Three treasures aboard, at sea.
void OpenLoadedShip() {
    LoadedChestManager& ship = LoadedChestManager::Instance();
    for (int load = 0; load < 3; ++load) ship.AddWatch();
    LoadedChestMenu::Open();
}

}  // namespace

// Builds a new vector at each call; SampleMenus keeps the joined copy.
std::vector<SampleMenu> SideFeatureSamples() {
    return {
        Offered<ArmyAdsActionMenu>([] {
            // Here and in the next entry the controller is told first, so that it is prepared when
            // the menu opens.
            ArmyAdsController::Instance().InitiateNotification();
            ArmyAdsActionMenu::Open(false);
        }),
        Offered<ArmyAdsMenu>([] {
            ArmyAdsController::Instance().InitiateNotification();
            ArmyAdsMenu::Open();
        }),
        Offered<AngbaoMenu>([] { AngbaoMenu::Open({}); }),
        Offered<CnyIntroMenu>(),
        Offered<CnyMenu>(OpenLunarCalendar),
        Offered<LoadedChestFeedbackMenu>([] { LoadedChestFeedbackMenu::Open().SetEnabled(false); }),
        Offered<LoadedChestMenu>(OpenLoadedShip),
        Offered<NewPlayerRewardMenu>(),
        Offered<PaperplaneGoldenMenu>([] { PaperplaneGoldenMenu::Open().Initialize(15, {}, {}, 5); }),
        Offered<PaperplaneMenu>([] { PaperplaneMenu::Open().Initialize(999.99e15, {}, {}, 5); }),
        Offered<TributeClaimMenu>(),
        Offered<TributeFlagMenu>(),
        Offered<WeeklyGemsClaimMenu>(),
        Offered<WeeklyGemsMenu>(),
    };
}

}  // namespace Tarnvale::Play
