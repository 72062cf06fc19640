#pragma once

#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere {

// Where the main scene's tutorials live. Each new main scene gives the manager a new one.
class TutorialContainer : public Component {
    void OnCreated() override;
};

}  // namespace Tarnvale::Hollowmere
