#pragma once

#include "game/hud/TopUIView.h"

namespace Tarnvale::Hollowmere::UI {

// Answers the buttons of the top bar.
class TopUIMenu : public Component {
public:
    Link<TopUIView> topUIView;

    void Initialize();
};

}  // namespace Tarnvale::Hollowmere::UI
