#pragma once

#include "engine/animation/Particles.h"
#include "engine/ui/Image.h"

namespace Tarnvale::Hollowmere::UI {

// The sign on the map that shows the option while it lasts, in a puff of smoke whenever it changes.
class NoAdsWorldView : public Component {
public:
    Link<Object> content;
    Link<Image> image;
    Sprite limitedSprite;
    Sprite permanentSprite;
    Link<Particles> smoke;

private:
    void OnStarted() override;
};

}  // namespace Tarnvale::Hollowmere::UI
