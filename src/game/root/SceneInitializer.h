#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere {

// Starts what has to wait for the main scene.
class TutorialUnlock;

class SceneInitializer : public Component {
public:
    std::string mainTheme;
    Link<TutorialUnlock> tutorialUnlock;

private:
    void OnStarted() override;
};

}  // namespace Tarnvale::Hollowmere
