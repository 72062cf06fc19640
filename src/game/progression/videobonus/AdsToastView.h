#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere::UI {

// The side button that offers the video bonus, and shows its factor and the time that it has left.
class AdsToastView : public Component {
public:
    // The animator's flag and trigger.
    static constexpr char CanAddDuration[] = "canAddDuration";
    static constexpr char Ready[] = "ready";

    Link<Animator> animator;
    Link<Text> effect;
    Link<Text> durationText;
    Link<Button> button;
    Link<Object> content;
    Link<BoolVariable> unlockAdsToast;
    bool isActive = false;

    void Initialize();
    void SetActiveView(bool isShown);

    // Events of its animations.
    void Expand() { isActive = false; }
    void Shrink() { isActive = true; }

private:
    void OnStarted() override;
    void Refresh();

    Scope shown;
};

}  // namespace Tarnvale::Hollowmere::UI
