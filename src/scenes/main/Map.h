#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace Tarnvale::Hollowmere::UI {

class TouchManager;
class WorldUI;

// From back to front. `districts` and `foreground` are as large as the map; see MapGeometry.h.
struct MapParts {
    std::vector<Ref<Image>> slices;  // from the top; they show the old map
    Object& cliff;
    Object& castle;  // empty, at `MapGeometry::Castle`
    Object& districts;
    Object& foreground;

    TouchManager& touchManager;
    WorldUI& worldUI;
};

// The scrolling land with its scenery, and the places where the kingdom will stand.
MapParts BuildMap(Object& layer);

}  // namespace Tarnvale::Hollowmere::UI
