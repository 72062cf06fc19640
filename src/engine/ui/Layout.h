#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace Tarnvale {

// Places the active children of its object, whenever the canvas is drawn or hit-tested. An object has one at most.
class Layout : public Component {
public:
    Edges padding;
    Vec2 alignment;  // where the children go when there is room to spare: {0, 0} is the top left, {1, 1} the bottom
                     // right

    // Sizes its own object to the children. The edge or middle at which the object is anchored stays in place.
    bool fitsWidth = false;
    bool fitsHeight = false;

    // Lays out this object and all below it now.
    void Rebuild();

    // What the children and the padding need, given the width that the object may use.
    Vec2 PreferredSize(float availableWidth);

    // The canvas calls these in turn; they do nothing while the layout is disabled.
    void Fit(Vec2 parentSize);
    void Arrange(Vec2 size);

protected:
    static bool TakesPart(const Object& child);

private:
    virtual Vec2 MeasureChildren(float width) = 0;
    virtual void PlaceChildren(const Rect& area) = 0;

    void TakeRole(Roles& roles) final;
    void LeaveRole(Roles& roles) final;
};

}  // namespace Tarnvale
