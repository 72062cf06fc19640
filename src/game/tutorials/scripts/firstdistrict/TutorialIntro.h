#pragma once

#include "game/lessons/TutorialStep.h"

namespace Tarnvale::Hollowmere {

// The king's arrival, which a new kingdom opens with.
class TutorialIntro : public TutorialStateMachine<TutorialIntro> {
public:
    std::string introSequence;
};

// Tells the arrival, and leaves the screen dark for the tutorial that follows.
class TutorialIntro_01 : public TutorialStep<TutorialIntro> {
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace Tarnvale::Hollowmere
