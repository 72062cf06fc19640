#pragma once

#include "engine/reactive/Reactive.h"

namespace Tarnvale::Hollowmere::AdvertsOff {

// Whether the player has had the adverts taken away. The feature that sells that names its own flag here when it
// starts; the wallet, the advert service and the screens only ask, so that none of them names the feature. Until a
// flag is named, adverts are on.
const Reactive<bool>& Flag();
inline bool Now() {
    return Flag().Value();
}

// The flag lives as long as its owner, who takes it back when it goes.
void Register(const Reactive<bool>& flag);
void Unregister(const Reactive<bool>& flag);

}  // namespace Tarnvale::Hollowmere::AdvertsOff
