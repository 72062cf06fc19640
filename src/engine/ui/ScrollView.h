#pragma once

#include <optional>

#include "engine/ui/Axis.h"
#include "engine/ui/Control.h"

namespace Tarnvale {

// A window onto a longer child, which the player drags and flings and the wheel moves. It clips its object, and runs on
// real time.
class ScrollView : public Control {
public:
    // A child of this object. Its length along `axis` is its `size`, or what its layout fits it to; its place along
    // `axis` belongs to the scroll view.
    Link<Object> content;
    Axis axis = Axis::Vertical;
    bool hasInertia = true;
    bool hasSoftEnds = true;  // can be pulled past its ends, and springs back

    // Vertically 1 is the top and 0 the bottom; horizontally 0 is the left and 1 the right. It starts at the top or
    // left.
    float NormalizedPosition();
    // Clamps it, and stops any gliding.
    void SetNormalizedPosition(float position);

    // Scrolls, at once, no further than it takes to show `object`, which lies below `content`.
    void ScrollIntoView(Object& object);
    // Scrolls at once by that many units, towards the bottom or right.
    void ScrollBy(float distance);
    void Stop();

    // Whether the player can scroll, also by the wheel. Switching it off ends a drag and any gliding.
    void SetDraggable(bool canDrag);
    bool IsDraggable() const { return draggable; }
    bool IsDragged() const { return motion == Motion::Dragged; }

    void Arrange(Vec2 size) override;

protected:
    // Where a drag that ends at `at`, moving at `speed` units a second, comes to rest. By default it glides on.
    virtual std::optional<float> RestAfterDrag(float /*at*/, float /*speed*/) { return std::nullopt; }
    // Moves there smoothly, and stops.
    void SettleAt(float target);
    bool IsResting() const { return motion == Motion::Resting; }
    void Measure();
    void MoveTo(float newOffset);

    void OnCreated() override;

    float offset = 0;  // of the window from the start of the content
    float range = 0;   // the largest offset at rest

private:
    enum class Motion { Resting, Dragged, Gliding, Settling };

    void OnDisabled() override { Stop(); }
    void OnUpdate() override;

    bool WantsDrag(Vec2 travel) const override;
    void HandleDragStart(Vec2 point) override;
    void HandleDrag(Vec2 point) override;
    void HandleDragEnd() override;
    bool HandleWheel(float notches) override;

    void Glide(float seconds);
    void Settle(float seconds);
    float Overshoot(float at) const;
    float PlaceOf(Vec2 canvasPoint) const;

    bool draggable = true;
    Motion motion = Motion::Resting;
    float velocity = 0;
    float settleTarget = 0;
    float lastOffset = 0;
    float grip = 0;  // the point of the content that the pointer holds
};

}  // namespace Tarnvale
