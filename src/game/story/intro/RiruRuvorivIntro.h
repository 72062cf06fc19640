#pragma once

#include <string>

#include "engine/audio/SoundName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// The opening scene: the camera climbs to the castle while the story plays, and then the main scene takes over.
class RiruRuvorivIntro : public Component {
public:
    static constexpr char SceneName[] = "Riru Ruvoriv";

    std::string nextSceneName;
    std::string sequence;
    float cameraDuration = 0;
    SoundName warSfx;
    float warDuration = 5;

private:
    void OnStarted() override;
    void OnUpdate() override;
    Routine WarBlackScreen();

    bool finishDialog = false;
    bool finishCamera = false;
    bool changingScene = false;
};

}  // namespace Tarnvale::Hollowmere
