#include "apps/brindlemark-play/commands/SampleMenus.h"
#include "engine/base/TypeName.h"
#include "game/features/calendars/AngbaoMenu.h"
#include "game/features/calendars/CnyMenu.h"
#include "game/features/calendars/NewPlayerRewardMenu.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"

namespace Tarnvale::Play {
namespace {

using namespace Hollowmere;
using namespace Hollowmere::UI;

template <class T>
SampleMenu Offered(void (*open)() = [] { T::Open(); }) {
    return {TypeName<T>(), open};
}

// In the season, or it would show no day to claim.
void OpenLunarCalendar() {
    RemoteConfigManager::Instance().configData.chineseNewYear = true;
    CnyMenu::Open();
}

}  // namespace

std::vector<SampleMenu> SideFeatureSamples() {
    return {
        Offered<AngbaoMenu>([] { AngbaoMenu::Open({}); }),
        Offered<CnyIntroMenu>(),
        Offered<CnyMenu>(OpenLunarCalendar),
        Offered<NewPlayerRewardMenu>(),
    };
}

}  // namespace Tarnvale::Play
