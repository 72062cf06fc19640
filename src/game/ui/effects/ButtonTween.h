#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::UI {

// Squashes `targetRect` while the button of its own object is held.
class ButtonTween : public Component {
public:
    Link<Object> targetRect;

private:
    void OnEnabled() override;
    void OnDisabled() override { targetRect->scale = {1, 1}; }
    void ScaleTarget(float scale);

    Scope scaling;
};

}  // namespace Tarnvale::Hollowmere::UI
