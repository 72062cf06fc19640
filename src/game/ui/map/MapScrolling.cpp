/*
 * Turns a vertical drag of the pointer into movement of a camera object between two stops.
 * `Construct` works out the stops from the map's size, and `OnUpdate` relies on them while a drag
 * lasts.
 */
#include "game/ui/map/MapScrolling.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace Tarnvale::Hollowmere::UI {

void MapScrolling::Construct() {
    constexpr float EdgeDistance = 980;
    const Object& map = GetObject();
    const float height = map.Size().y;
    const float mapTop = map.position.y - height * map.pivot.y;
    // A map 3000 high with its top at 0 gets the stops 980 and 2020. Below 1960 the `max` makes
    // both stops equal, so the map stays put and the clamp's bounds keep their order.
    clampPosition = {mapTop + EdgeDistance, mapTop + std::max(EdgeDistance, height - EdgeDistance)};
    mainCamera->position = {map.position.x, clampPosition.top};
}

void MapScrolling::OnUpdate() {
    const Pointer& pointer = Pointer::Current();
    const float y = pointer.Position().y;
    if (pointer.WentDown()) {
        // A press that hits the canvas starts no drag.
        if (Canvas::HitTest(pointer.Position())) return;
        isDrag = true;
        startPos = y;
    }
    if (!pointer.IsHeld()) isDrag = false;
    if (!isDrag) return;

    const float dragged = mainCamera->position.y - (y - startPos);
    mainCamera->position = {GetObject().position.x, std::clamp(dragged, clampPosition.top, clampPosition.bottom)};
    // Moves along with the pointer, so that the next frame adds only the new movement.
    startPos = y;
}

}  // namespace Tarnvale::Hollowmere::UI
