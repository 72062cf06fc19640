#pragma once

#include <array>
#include <string>

#include "engine/ui/Button.h"
#include "game/tutorials/TutorialStep.h"
#include "game/tutorials/presentation/TutorialRenderer.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere {

// The first offering, from the tab to the reward, told on the way.
class TutorialRebuild : public TutorialStateMachine<TutorialRebuild> {
public:
    std::array<std::string, 2> sequences;        // the opening, and the word on the offering screen
    Link<BoolVariable> tutorialRebuildComplete;  // lets the offering screen show its content
    Link<GameEvent> onFadeInRebuildContent;

    // The offering is kept over a crash: the steps that lead to it are then passed over.
    static constexpr char Offering[] = "offering";
    bool IsOfferingMade() const { return HasGiven(Offering); }
};

class TutorialRebuild_01 : public TutorialStep<TutorialRebuild> {
    void OnEnter() override {
        if (stateMachine->IsOfferingMade()) return FinishStep();
        PlayDialogue(stateMachine->sequences[0]);
    }
};

// Points at the offering tab until the screen opens. An invisible blocker stays for the word that follows.
class TutorialRebuild_02 : public TutorialStep<TutorialRebuild> {
    void OnEnter() override;
    void OnExit() override;

    Ref<TutorialRenderer> tab;
    Scope disposable;
};

class TutorialRebuild_03 : public TutorialStep<TutorialRebuild> {
    void OnEnter() override;
    void OnExit() override;
};

// Shows one part of the offering screen with its tooltip, until a touch anywhere a moment later.
class TutorialRebuildTooltipStep : public TutorialStep<TutorialRebuild> {
public:
    static constexpr double BeforeTouch = 1;

protected:
    virtual Object& Part() const = 0;
    virtual Object& Tooltip() const = 0;
    void OnEnter() override;

private:
    void OnTouched();

    Ref<TutorialRenderer> part;
    Ref<TutorialRenderer> tooltip;
};

// What the heirlooms do now. The offering button waits from here on.
class TutorialRebuild_04 : public TutorialRebuildTooltipStep {
    Object& Part() const override;
    Object& Tooltip() const override;
    void OnEnter() override;
};

// What an offering would bring.
class TutorialRebuild_05 : public TutorialRebuildTooltipStep {
    Object& Part() const override;
    Object& Tooltip() const override;
};

// Points, from below, at a button of the offering screens until it is pressed.
class TutorialRebuildPressStep : public TutorialStep<TutorialRebuild> {
protected:
    virtual Button& Target() const = 0;
    virtual void OnPressed() { FinishStep(); }
    void OnEnter() override;

private:
    void OnExit() override;

    Ref<TutorialRenderer> highlight;
    Scope disposable;
};

class TutorialRebuild_06 : public TutorialRebuildPressStep {
    Button& Target() const override;
    void OnEnter() override;
};

// The popup's own handling of the press has opened the advert offer, which this passes over.
class TutorialRebuild_07 : public TutorialRebuildPressStep {
    Button& Target() const override;
    void OnPressed() override;
};

// Waits for the reward to be seen, and then turns the chapter.
class TutorialRebuild_08 : public TutorialStep<TutorialRebuild> {
    void OnEnter() override;
    void OnExit() override;

    Scope disposable;
};

}  // namespace Tarnvale::Hollowmere
