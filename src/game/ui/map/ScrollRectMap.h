#pragma once

#include <functional>

#include "engine/ui/ScrollView.h"

namespace Tarnvale::Hollowmere::UI {

// Moves the map's scroll view, with all input blocked meanwhile.
class ScrollRectMap : public Component {
public:
    Link<ScrollView> scrollRect;

    // 0 is the bottom of the map and 1 the top. Its end hides every blocker, whoever showed it.
    void Scroll(float vertPos, float time, std::function<void()> callback = {});
};

}  // namespace Tarnvale::Hollowmere::UI
