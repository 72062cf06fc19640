#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Roles.h"

namespace Tarnvale {

class DrawList;

// Where the canvas found an object in this frame.
struct Placement {
    Affine toCanvas;  // from the object's own space, which has (0, 0) at its top left
    Vec2 size;
    float alpha = 1;  // of the object and all above it
};

// A component that is drawn in its object's rectangle.
class Graphic : public Component {
public:
    Color color;

    // Whether a tap on it goes no further, even when no control handles it.
    bool blocksTaps = false;

    virtual void Draw(DrawList& list, const Placement& placement) = 0;

    // The size that it would like in a layout, given the width that it may use.
    virtual Vec2 PreferredSize(float /*availableWidth*/) { return {}; }

private:
    void TakeRole(Roles& roles) final { roles.graphics.push_back(this); }
    void LeaveRole(Roles& roles) final { std::erase(roles.graphics, this); }
};

}  // namespace Tarnvale
