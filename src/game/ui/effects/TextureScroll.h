#pragma once

#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere::UI {

// Runs the tiled image on its object to the right, for ever.
class TextureScroll : public Component {
public:
    // Each run takes `duration` seconds from the offset `offsetX` to -1, in tiles.
    float duration = 1;
    float offsetX = 1;

private:
    void OnCreated() override;
};

}  // namespace Tarnvale::Hollowmere::UI
