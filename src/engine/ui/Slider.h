#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/ui/Control.h"

namespace Tarnvale {

// A bar that shows a value from 0 to 1, growing to the right. Unless it is `draggable`, taps pass through it.
class Slider : public Control {
public:
    Ref<Object> fill;    // optional: stretched over that share of its parent's width
    Ref<Object> handle;  // optional: anchored at that share of its parent's width
    bool draggable = false;

    const Reactive<float>& Value() const { return value; }
    // Clamps it.
    void SetValue(double newValue);

    bool TakesInput() const override { return draggable && IsRunning(); }
    void Arrange(Vec2 size) override;

private:
    bool WantsDrag(Vec2) const override { return true; }
    void HandleDragStart(Vec2 point) override { HandleDrag(point); }
    void HandleDrag(Vec2 point) override;

    Reactive<float> value;
};

}  // namespace Tarnvale
