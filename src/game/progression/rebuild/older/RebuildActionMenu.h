#pragma once

#include "engine/animation/Skeleton.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class RebuildActionView : public Component {
public:
    Link<Object> image;
    Link<Skeleton> skeletonView;
    std::string animation = "animation";

    // After the image has faded.
    Stream<> OnAnimationEnd() const { return onAnimationEnd; }

    void Show();
    void PlayAnimation();

private:
    void OnStarted() override { PlayAnimation(); }
    void FadeAway();

    Subject<> onAnimationEnd;
    Scope playing;
};

// The older, shorter ceremony: one animation, the climb to the castle, and the reward.
class RebuildActionMenu : public Menu<RebuildActionMenu> {
public:
    Link<RebuildActionView> view;

    static RebuildActionMenu& Open(double heirloomToReceive);

    void OnBackPressed() override {}

private:
    void OnEnabled() override;
    void ShowReward();

    double heirloomToReceive = 0;
};

}  // namespace Tarnvale::Hollowmere::UI
