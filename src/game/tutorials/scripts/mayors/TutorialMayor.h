#pragma once

#include "game/lessons/TutorialStep.h"
#include "game/lessons/presentation/TutorialRenderer.h"

namespace Tarnvale::Hollowmere {

// What both mayor tutorials share: the row whose mayor they teach, and when they may begin.
class MayorTutorial : public BaseTutorialStateMachine {
public:
    static constexpr double ReadyCoins = 1000;

    std::string sequenceA;
    std::string sequenceB;

    virtual int Row() const = 0;
    bool IsMayorHired() const;

    // Once the main screen is ready and the row's mayor is hired or can be: the coins reach 1000, and the mayor's
    // price when that is higher.
    Stream<> OnTutorialReady() override;
};

// Hiring the first mayor, on the first district, and seeing it run by itself.
class TutorialMayor : public TutorialStateMachine<TutorialMayor, MayorTutorial> {
public:
    int Row() const override { return 0; }
};

// The same on the second district, in short.
class TutorialSecondMayor : public TutorialStateMachine<TutorialSecondMayor, MayorTutorial> {
public:
    int Row() const override { return 1; }
};

template <class T>
class MayorDialogueA : public TutorialStep<T> {
    void OnEnter() override { this->PlayDialogue(this->stateMachine->sequenceA); }
};

template <class T>
class MayorDialogueB : public TutorialStep<T> {
    void OnEnter() override { this->PlayDialogue(this->stateMachine->sequenceB); }
};

// Points at the portrait on the row's card until it is pressed, which opens the card. Nothing to do once the mayor
// is hired.
template <class T>
class OpenMayorCard : public TutorialStep<T> {
    void OnEnter() override;
    void OnExit() override;
    void Raise();

    Ref<TutorialRenderer> item;
    Scope disposable;
};

// Points at the card's hire button. Once the mayor is hired, shows the row at work for a moment; the row is given back
// as it was by the time that the step is left.
template <class T>
class HireMayor : public TutorialStep<T> {
public:
    static constexpr double FingerDelay = 0.5;
    static constexpr double ShowHired = 3.5;

protected:
    void OnEnter() override;
    void OnExit() override;
    virtual void AfterHired() = 0;
    void GiveRowBack();

private:
    void Raise();
    void OnHirePressed();

    Ref<TutorialRenderer> item;
    Ref<TutorialRenderer> building;
    Ref<TutorialRenderer> effect;
    Ref<TutorialRenderer> mayor;
    Scope disposable;
    bool wasInteractable = true;
    bool isShowing = false;
};

class TutorialMayor_01 : public MayorDialogueA<TutorialMayor> {};
class TutorialMayor_02 : public OpenMayorCard<TutorialMayor> {};

// After the hire, the advisor explains mayors.
class TutorialMayor_03 : public HireMayor<TutorialMayor> {
    void AfterHired() override;
};

class TutorialMayor_04 : public MayorDialogueB<TutorialMayor> {};

// Points home from the upgrade panel, and waits out the welcome of the new mayor.
class TutorialMayor_05 : public TutorialStep<TutorialMayor> {
public:
    static constexpr double BeforeWelcome = 1.025;
    static constexpr double Welcome = 1.5;

private:
    void OnEnter() override;
    void OnExit() override;
    void OnUpgradeMenuClosed();

    Ref<TutorialRenderer> tab;
    Scope disposable;
};

class TutorialSecondMayor_01 : public MayorDialogueA<TutorialSecondMayor> {};
class TutorialSecondMayor_02 : public OpenMayorCard<TutorialSecondMayor> {};

// Moves on after the showing, and gives the row back on leaving.
class TutorialSecondMayor_03 : public HireMayor<TutorialSecondMayor> {
    void AfterHired() override { FinishStep(); }
};

class TutorialSecondMayor_04 : public MayorDialogueB<TutorialSecondMayor> {};

}  // namespace Tarnvale::Hollowmere
