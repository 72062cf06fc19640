#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/ui/Control.h"

namespace Tarnvale {

// A bar that shows a value from `minValue` to `maxValue`, growing to the right. Unless it is `draggable`, taps pass
// through it.
class Slider : public Control {
public:
    Ref<Object> fill;    // optional: stretched over the value's share of its parent's width
    Ref<Object> handle;  // optional: anchored at that share of its parent's width
    bool draggable = false;
    float minValue = 0;
    float maxValue = 1;

    const Reactive<float>& Value() const { return value; }
    // Clamps it.
    void SetValue(double newValue);
    // From 0 at `minValue` to 1 at `maxValue`.
    float Share() const;

    bool TakesInput() const override { return draggable && IsRunning(); }
    void Arrange(Vec2 size) override;

private:
    bool WantsDrag(Vec2) const override { return true; }
    void HandleDragStart(Vec2 point) override { HandleDrag(point); }
    void HandleDrag(Vec2 point) override;

    Reactive<float> value;
};

}  // namespace Tarnvale
