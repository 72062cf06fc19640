#pragma once

#include "game/tutorials/TutorialStep.h"
#include "game/tutorials/presentation/TutorialRenderer.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/effects/SpeechBubble.h"
#include "game/ui/map/TouchManager.h"
#include "game/ui/states/StateMachine.h"

namespace Tarnvale::Hollowmere {

// Lets a panel's header say one of its tutorial lines over the dark, until the next touch anywhere. The line stays up
// for as long as the step waits: the header's own bubble would shrink away and leave nothing to read.
template <class T>
class HeaderLineStep : public TutorialStep<T> {
protected:
    explicit HeaderLineStep(std::string state) : state(std::move(state)) {}

    virtual Object& Top() const = 0;
    virtual FSM::StateMachine& Speech() const = 0;
    // The id of the pop-up of the bubble around the speech.
    virtual const char* BubbleTween() const = 0;

private:
    void OnEnter() override {
        UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
        top = TutorialRenderer::Add(Top());
        bubble = *Speech().GetObject().Parent();
        bubbleOwner = Speech().UntilDestroyed();
        UI::HoldBubble(*bubble, BubbleTween(), bubbleOwner);
        Speech().SetState(state);
        UI::TouchManager::Instance().OnTouchDetected.Subscribe(this->UntilStateLeft(), [this] {
            UI::BlockerHUD::Instance().Hide();
            TutorialRenderer::Remove(top);
            this->FinishStep();
        });
    }

    void OnExit() override {
        TutorialRenderer::Remove(top);
        if (bubble) UI::LetGoOfBubble(*bubble, BubbleTween(), bubbleOwner);
    }

    std::string state;
    Ref<TutorialRenderer> top;
    Ref<Object> bubble;
    Lifetime bubbleOwner;
};

}  // namespace Tarnvale::Hollowmere
