#pragma once

#include "game/lessons/BaseTutorialStateMachine.h"
#include "game/lessons/statemachine/MWKStateMachineBehaviour.h"
#include "game/story/Sequence.h"

namespace Tarnvale::Hollowmere {

// One step of a tutorial whose root is T. What it starts on entering lasts until its state is left
// (`UntilStateLeft()`), and it finishes only while it is the step under way, once per visit.
template <class T>
class TutorialStep : public AnimatorStateMachine::MWKStateMachineBehaviour<T> {
protected:
    void FinishStep() {
        if (this->isActive) this->stateMachine->FinishStep();
    }

    // Plays a story and finishes the step when it has ended.
    void PlayDialogue(const std::string& sequence) {
        Sequence::Named(sequence).RunSequence(this->UntilStateLeft(), [this] { FinishStep(); });
    }
};

}  // namespace Tarnvale::Hollowmere
