#pragma once

#include "game/lessons/TutorialStep.h"

namespace Tarnvale::Hollowmere {

// A word about the seventh district.
class TutorialBuyDistrict7 : public TutorialStateMachine<TutorialBuyDistrict7> {
public:
    std::string dialogSequence;
};

class TutorialBuyDistrict7_01 : public TutorialStep<TutorialBuyDistrict7> {
    void OnEnter() override;
};

}  // namespace Tarnvale::Hollowmere
