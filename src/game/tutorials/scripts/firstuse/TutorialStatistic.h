#pragma once

#include "game/tutorials/TutorialStep.h"
#include "game/tutorials/scripts/HeaderLineStep.h"

namespace Tarnvale::Hollowmere {

// The profile screen, the first time it is shown.
class TutorialStatistic : public TutorialStateMachine<TutorialStatistic> {
public:
    std::string sequence;
};

// Brings the profile up unless it is already, and tells of it.
class TutorialStatistic_1 : public TutorialStep<TutorialStatistic> {
    void OnEnter() override;
};

class TutorialStatisticHeaderStep : public HeaderLineStep<TutorialStatistic> {
protected:
    using HeaderLineStep::HeaderLineStep;

private:
    Object& Top() const override;
    FSM::StateMachine& Speech() const override;
    const char* BubbleTween() const override;
};

class TutorialStatistic_2 : public TutorialStatisticHeaderStep {
public:
    TutorialStatistic_2() : TutorialStatisticHeaderStep("Tutorial 1") {}
};

class TutorialStatistic_3 : public TutorialStatisticHeaderStep {
public:
    TutorialStatistic_3() : TutorialStatisticHeaderStep("Tutorial 2") {}
};

}  // namespace Tarnvale::Hollowmere
