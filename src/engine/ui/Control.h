#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace Tarnvale {

// A component that answers the pointer in its object's rectangle. An object has one at most.
// A press goes to the nearest control at or above the object that was hit, a drag to the nearest that wants it.
class Control : public Component {
public:
    // The nearest control that takes input, on `object` or above it. Either may be null.
    static Control* AtOrAbove(const Object* object);
    Control* NextAbove() const;

    // When false, the pointer behaves as if this control were not there.
    virtual bool TakesInput() const { return IsRunning(); }

    // When false, a tap stops here and is refused.
    virtual bool IsInteractable() const { return true; }

    // Places its moving parts, whenever its object is laid out.
    virtual void Arrange(Vec2 /*size*/) {}

private:
    friend class Pointer;

    virtual void HandlePress() {}
    // Follows every press, however it ends.
    virtual void HandleRelease() {}
    virtual void HandleClick() {}
    virtual void HandleRefusal() {}

    // Asked as the pointer goes down, and as it moves until a control says yes. That ends the press without a click.
    virtual bool WantsDrag(Vec2 /*travel*/) const { return false; }
    virtual void HandleDragStart(Vec2 /*point*/) {}
    virtual void HandleDrag(Vec2 /*point*/) {}
    virtual void HandleDragEnd() {}

    // Answers whether it made use of the wheel.
    virtual bool HandleWheel(float /*notches*/) { return false; }

    void TakeRole(Roles& roles) final;
    void LeaveRole(Roles& roles) final;
};

}  // namespace Tarnvale
