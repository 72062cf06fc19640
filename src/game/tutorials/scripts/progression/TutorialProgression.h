#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "game/lessons/TutorialStep.h"
#include "game/lessons/presentation/TutorialRenderer.h"

namespace Tarnvale::Hollowmere {

// The chapter widget of the top bar, and the list that it opens. It begins only when a chapter can be finished, so
// that the list has a row to press.
class TutorialProgression : public TutorialStateMachine<TutorialProgression> {
public:
    std::string progression1, progression2, progression3;

    // Shared by steps 2 and 3.
    Ref<TutorialRenderer> _renderer;
    Ref<Button> _button;

    Stream<> OnTutorialReady() override;
};

class TutorialProgression_01 : public TutorialStep<TutorialProgression> {
    void OnEnter() override { PlayDialogue(stateMachine->progression1); }
};

// Shows the widget while it is explained. It stays lifted until the list is open.
class TutorialProgression_02 : public TutorialStep<TutorialProgression> {
    void OnEnter() override;
    void OnExit() override;
};

// Points at the widget until the list opens.
class TutorialProgression_03 : public TutorialStep<TutorialProgression> {
    void OnEnter() override;
    void OnExit() override;

    Scope disposable;
};

// The list stays open while it is explained.
class TutorialProgression_04 : public TutorialStep<TutorialProgression> {
    void OnEnter() override;
};

// Points at the finished chapter's button. Without one there is nothing to press, and the list is given back.
class TutorialProgression_05 : public TutorialStep<TutorialProgression> {
    void OnEnter() override;
    void OnExit() override;
    void GiveListBack();

    Ref<TutorialRenderer> row;
    Scope disposable;
};

// The widget once more, a moment later in the game.
class TutorialChapter : public TutorialStateMachine<TutorialChapter> {
public:
    std::array<std::string, 1> sequences;
};

class TutorialChapter_PreDialog : public TutorialStep<TutorialChapter> {
public:
    static constexpr double Shown = 2;

private:
    void OnEnter() override;
    void OnExit() override;

    Ref<TutorialRenderer> widget;
    Ref<Button> button;
};

}  // namespace Tarnvale::Hollowmere
