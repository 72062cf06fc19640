#include "engine/ui/Slider.h"

#include "engine/base/Numbers.h"
#include "engine/scene/Object.h"

namespace Tarnvale {

void Slider::SetValue(double newValue) {
    value.Set(Clamp01(newValue));
}

void Slider::Arrange(Vec2) {
    if (fill) {
        fill->anchor.min.x = 0;
        fill->anchor.max.x = value.Value();
    }
    if (handle) handle->anchor.min.x = handle->anchor.max.x = value.Value();
}

void Slider::HandleDrag(Vec2 point) {
    const Object& track = handle ? *handle->Parent() : GetObject();
    SetValue(track.ToCanvas().Inverse()(point).x / track.Size().x);
}

}  // namespace Tarnvale
