#pragma once

#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere::UI {

// Lets the tiled image on its object drift diagonally, for ever.
class TextureScroller : public Component {
private:
    void OnStarted() override;
};

}  // namespace Tarnvale::Hollowmere::UI
