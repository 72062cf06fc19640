#pragma once

#include <optional>

#include "engine/tween/Ease.h"
#include "game/progression/rebuild/offering/RebuildKingAnimator.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere::UI {

// The base of a screen in the offering hall: the curtain opens on the king, and a panel slides in before him.
class HallView : public Component {
public:
    using Action = std::function<void()>;

    Link<BoolVariable> tutorialRebuildCompleted;  // until then, the panel stays out of sight
    Link<Object> window;
    Link<Object> content;  // the template places it out of sight; at y = 0 it is shown
    Link<RebuildKingAnimator> kingAnimator;
    Link<Object> offeringImage;
    float contentInsertSpeed = 0.5f;  // in seconds
    Ease contentInsertEase = Ease::OutExpo;

    void AnimateIn();
    void FadeInContent(float delay);
    void FadeOutContent(Action callback);

    // The king's ceremony. The callback runs once the curtain has opened on the map.
    virtual void CommenceRebuild(Action callback);
    virtual void Hide(Action callback);

protected:
    virtual void OnCurtainOpened() { FadeInContent(0); }

private:
    void Slide(float from, float to, float delay, Action callback);

    std::optional<float> contentYInitPos;
    Scope sliding;
};

}  // namespace Tarnvale::Hollowmere::UI
