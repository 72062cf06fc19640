#pragma once

#include "engine/animation/Animator.h"
#include "game/lessons/TutorialStep.h"
#include "game/lessons/presentation/TutorialRenderer.h"

namespace Tarnvale::Hollowmere {

// A word about more mayors to come.
class TutorialMoreMayor : public TutorialStateMachine<TutorialMoreMayor> {
public:
    std::string moreMayorSequence;
};

class TutorialMoreMayor_01 : public TutorialStep<TutorialMoreMayor> {
    void OnEnter() override { PlayDialogue(stateMachine->moreMayorSequence); }
};

// A district's milestone, told over the banner that announced it.
class TutorialMilestone : public TutorialStateMachine<TutorialMilestone> {
public:
    int districtIdx = 0;  // the row to show
    std::string sequence;
};

// Holds the row's milestone banner open, shows it, and tells of it.
class TutorialMilestone_01 : public TutorialStep<TutorialMilestone> {
    void OnEnter() override;
    void OnExit() override;
    void Raise();

    static constexpr const char* HaltHide = "haltHide";
    static constexpr float ScrollSeconds = 0.25f;

    Ref<Animator> milestoneAnimator;
    Ref<TutorialRenderer> building;
    Ref<TutorialRenderer> tutorialRenderer;
};

}  // namespace Tarnvale::Hollowmere
