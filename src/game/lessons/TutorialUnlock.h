#pragma once

#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere {

class TutorialManager;
struct TutorialConfigList;

// Starts each tutorial of the unlock list once its condition is met.
class TutorialUnlock : public Component {
public:
    TutorialConfigList* unlockList = nullptr;

    // After the manager has resumed what was under way.
    void InitializeTutorial();
    void OnTargetComplete(const std::string& tutorial);

private:
    void OnStarted() override;

    Ref<TutorialManager> tutorialManager;
};

}  // namespace Tarnvale::Hollowmere
