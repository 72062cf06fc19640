/*
 * Turns a dragged point into a clamped value, and the value into anchors for the fill and the
 * handle.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/scene/Object.h"

namespace Tarnvale {

void Slider::SetValue(double newValue) {
    value.Set(static_cast<float>(std::clamp<double>(newValue, minValue, maxValue)));
}

float Slider::Share() const {
    // An empty range gives 0 rather than a division by zero.
    return maxValue > minValue ? (value.Value() - minValue) / (maxValue - minValue) : 0;
}

void Slider::Arrange(Vec2) {
    if (fill) {
        fill->anchor.min.x = 0;
        fill->anchor.max.x = Share();
    }
    if (handle) handle->anchor.min.x = handle->anchor.max.x = Share();
}

void Slider::HandleDrag(Vec2 point) {
    const Object& track = handle ? *handle->Parent() : GetObject();
    // In the track's own space, x = 50 on a width of 200 gives 0.25, so a range of 10 to 20 yields
    // 12.5.
    const double share = Clamp01(track.ToCanvas().Inverse()(point).x / track.Size().x);
    SetValue(minValue + share * (maxValue - minValue));
}

}  // namespace Tarnvale
