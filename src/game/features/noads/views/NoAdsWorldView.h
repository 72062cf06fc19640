#pragma once

#include "engine/animation/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere::UI {

// The sign on the map that shows the option while it lasts, in a puff of smoke whenever it changes.
class NoAdsWorldView : public Component {
public:
    Link<Object> content;
    Link<Image> image;
    Sprite limitedSprite;
    Sprite permanentSprite;
    Link<Particles> smoke;
    Ref<Object> timer;    // optional: the plate under the sign that holds the time left, shown only for a week's option
    Ref<Text> timerText;  // on it: what is left of a week's option

private:
    void OnStarted() override;
    void UpdateTimer();
};

}  // namespace Tarnvale::Hollowmere::UI
