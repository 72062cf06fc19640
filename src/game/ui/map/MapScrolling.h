#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::UI {

// Drags a camera object up and down its own object, for a map that lies in no scroll view.
class MapScrolling : public Component {
public:
    Link<Object> mainCamera;  // beside this object, under the same parent

    // Puts the camera at the top of the map.
    void Construct();

private:
    void OnStarted() override { Construct(); }
    void OnUpdate() override;

    float startPos = 0;
    bool isDrag = false;
    struct {
        float top = 0;
        float bottom = 0;
    } clampPosition;
};

// The drag that would come to rest on the nearest district. Nothing starts it.
class SnapScrollMap : public Component {};

}  // namespace Tarnvale::Hollowmere::UI
