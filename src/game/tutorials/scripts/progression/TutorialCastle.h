#pragma once

#include <array>

#include "game/lessons/TutorialStep.h"
#include "game/lessons/presentation/TutorialRenderer.h"

namespace Tarnvale::Hollowmere {

// The castle, where every district is run from one list. It ends with the next chapter.
class TutorialCastle : public TutorialStateMachine<TutorialCastle> {
public:
    std::array<std::string, 2> sequences;
};

class TutorialCastle_01 : public TutorialStep<TutorialCastle> {
    void OnEnter() override { PlayDialogue(stateMachine->sequences[0]); }
};

// Points at the castle on the map until its popup opens.
class TutorialCastle_02 : public TutorialStep<TutorialCastle> {
    void OnEnter() override;
    void OnExit() override;
    void Raise();

    Ref<TutorialRenderer> castle;
    Scope disposable;
};

// Lets the popup settle, tells of it, and turns the chapter on leaving.
class TutorialCastle_03 : public TutorialStep<TutorialCastle> {
public:
    static constexpr double Settle = 2;

private:
    void OnEnter() override;
    void OnExit() override;

    bool isTold = false;  // a tutorial that goes with the scene turns no chapter
};

}  // namespace Tarnvale::Hollowmere
