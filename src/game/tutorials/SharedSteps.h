#pragma once

#include "game/lessons/TutorialStep.h"

namespace Tarnvale::Hollowmere {

// The first state of every tutorial: it begins once the tutorial may.
class Tutorial_Ready : public TutorialStep<BaseTutorialStateMachine> {
    void OnEnter() override;
};

// The state after the last step.
class Tutorial_Completed : public TutorialStep<BaseTutorialStateMachine> {
    void OnEnter() override;
};

// The last state: the tutorial goes.
class Tutorial_Exit : public TutorialStep<BaseTutorialStateMachine> {
    void OnEnter() override;
};

}  // namespace Tarnvale::Hollowmere
