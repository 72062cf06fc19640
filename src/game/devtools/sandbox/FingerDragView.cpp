#include "game/devtools/sandbox/FingerDragView.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::Sandbox {

void FingerDragView::SetActive(bool isActive) {
    Instance().GetObject().SetActive(isActive);
}

bool FingerDragView::IsActive() {
    return Instance().GetObject().IsActive();
}

void FingerDragView::SetPositionAndRotation(std::array<float, 3> position, Quaternion rotation) {
    Object& rect = *Instance().rectTransform;
    // Moves the pivot by the difference, measured in the parent's space, so that any anchor will do.
    const Affine toParent = rect.Parent()->ToCanvas().Inverse();
    const Vec2 pivot = rect.ToCanvas()(rect.pivot * rect.Size());
    rect.position += toParent(Vec2{position[0], position[1]}) - toParent(pivot);
    const double radians = 2 * std::atan2(rotation.z, rotation.w);
    rect.rotation = static_cast<float>(radians * 180 / std::numbers::pi);
}

}  // namespace Tarnvale::Hollowmere::Sandbox
