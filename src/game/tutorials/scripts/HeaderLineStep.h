#pragma once

#include "game/tutorials/TutorialStep.h"
#include "game/tutorials/presentation/TutorialRenderer.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/map/TouchManager.h"
#include "game/ui/states/StateMachine.h"

namespace Tarnvale::Hollowmere {

// Lets a panel's header say one of its tutorial lines over the dark, until the next touch anywhere.
template <class T>
class HeaderLineStep : public TutorialStep<T> {
protected:
    explicit HeaderLineStep(std::string state) : state(std::move(state)) {}

    virtual Object& Top() const = 0;
    virtual FSM::StateMachine& Speech() const = 0;

private:
    void OnEnter() override {
        UI::BlockerHUD::Instance().Show(UI::BlockerType::Black);
        top = TutorialRenderer::Add(Top());
        Speech().SetState(state);
        UI::TouchManager::Instance().OnTouchDetected.Subscribe(this->UntilStateLeft(), [this] {
            UI::BlockerHUD::Instance().Hide();
            TutorialRenderer::Remove(top);
            this->FinishStep();
        });
    }

    void OnExit() override { TutorialRenderer::Remove(top); }

    std::string state;
    Ref<TutorialRenderer> top;
};

}  // namespace Tarnvale::Hollowmere
