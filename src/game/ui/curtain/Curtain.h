#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/audio/SoundName.h"
#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere::UI {

// The theatre curtain, which frames the offering and hides the big changes of the screen. Any callback may be empty.
class Curtain : public ComponentSingleton<Curtain, WhenMissing::Throw> {
public:
    using Action = std::function<void()>;

    Link<Skeleton> skeletonView;
    SoundName moveSfx;
    bool isActive = false;  // during `HideFully`

    Skeleton& SkeletonAnim() const { return *skeletonView; }

    // Appears closed, opens, and stays as a frame round the panels, under the bars.
    void Show(Action onComplete);
    // Closes over the whole screen and opens out of sight, with all input blocked meanwhile.
    void HideFully(Action onCurtainClosed, Action onComplete);
    // The same without blocking.
    void Hide(Action onCurtainClosed, Action onComplete);
    // Takes the frame away at once.
    void Disappear();

    void SendCurtainClosedCallback();
    void SendCompleteCallback();

private:
    void OnDisabled() override;

    void CloseAndReopen(const char* closing, Action onCurtainClosed, Action onComplete);
    void OnShowAnimComplete(const std::string& animation);
    void OnHideAnimComplete(const std::string& animation);

    Action completeCallback;
    Action curtainClosedCallback;
    Scope showing;
    Scope hiding;
    Scope fullHide;
};

}  // namespace Tarnvale::Hollowmere::UI
