/*
 * Plays a sound and a burst of three squares when a `DistrictView` reports a hired mayor.
 */
#pragma once

#include "engine/audio/SoundName.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Tarnvale::Hollowmere::UI {

// Declared and not included, since `DistrictView.h` includes this header.
class DistrictView;

// The burst of light that greets a new mayor.
class MayorEffectSequence : public Component {
public:
    Link<Image> square1;
    Link<Image> square2;
    Link<Image> square3;
    Ease animEase = Ease::OutCubic;
    SoundName sfx;
    float finalScale = 1.5f;

    void Construct(DistrictView& view);

private:
    void AnimateEffect();
    void Burst(Image& square, float delay);
};

}  // namespace Tarnvale::Hollowmere::UI
