#include "apps/brindlemark-play/commands/SampleMenus.h"
#include "engine/base/TypeName.h"
#include "game/features/calendars/NewPlayerRewardMenu.h"

namespace Tarnvale::Play {
namespace {

using namespace Hollowmere;
using namespace Hollowmere::UI;

template <class T>
SampleMenu Offered(void (*open)() = [] { T::Open(); }) {
    return {TypeName<T>(), open};
}

}  // namespace

std::vector<SampleMenu> SideFeatureSamples() {
    return {
        Offered<NewPlayerRewardMenu>(),
    };
}

}  // namespace Tarnvale::Play
