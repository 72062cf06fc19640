#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/ui/Button.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere::UI {

// The base of a feature's side button on the map: the whole of it, its badge and what is tapped.
class SideFeatureView : public Component {
public:
    Link<Object> content;
    Link<Object> notif;
    Link<Button> button;

protected:
    // Until `owner` ends: the button is shown exactly while the flag is set and `alsoShown` answers true.
    void FollowUnlock(const Lifetime& owner, BoolVariable& flag, std::function<bool()> alsoShown = {});
    // Until `owner` ends: the badge follows the value.
    void FollowBadge(const Lifetime& owner, const Reactive<bool>& claimable);
    // Until `owner` ends: a tap calls `open`. Several taps in one frame open once.
    void OnTap(const Lifetime& owner, std::function<void()> open);
};

}  // namespace Tarnvale::Hollowmere::UI
