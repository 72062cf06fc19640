/*
 * Holds the text and the tuning of a short floating effect, which can be played repeatedly.
 */
#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere::UI {

// An amount that rises and fades.
class DistrictClaimTextEffect : public Component {
public:
    Link<Object> content;
    Link<Text> valueText;
    float tweenYTarget = -110;
    float tweenTime = 1;
    Ease moveEase = Ease::OutCubic;
    // This curve keeps the text almost opaque until late in the run.
    Ease fadeEase = Ease::InExpo;

    void Play(double value);

private:
    Scope tweenSeq;
};

}  // namespace Tarnvale::Hollowmere::UI
