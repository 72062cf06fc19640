#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/TypeName.h"
#include "game/tutorials/SharedSteps.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere::UI {

// A tutorial's graph of steps: `Tutorial_Ready`, the given steps in order, then `Tutorial_Completed` and
// `Tutorial_Exit`. Each state is named after its step and left on the trigger "finished".
template <class... Steps>
Animator& AddStepGraph(Object& root) {
    auto& animator = root.Add<Animator>();
    std::vector<AnimatorState*> states;
    const auto add = [&]<class Step>() {
        states.push_back(&animator.AddState(TypeName<Step>()).template Runs<Step>());
    };
    add.template operator()<Tutorial_Ready>();
    (add.template operator()<Steps>(), ...);
    add.template operator()<Tutorial_Completed>();
    add.template operator()<Tutorial_Exit>();
    const std::vector<std::string> names = {TypeName<Tutorial_Ready>(), TypeName<Steps>()...,
                                            TypeName<Tutorial_Completed>(), TypeName<Tutorial_Exit>()};
    for (std::size_t index = 0; index + 1 < states.size(); ++index)
        states[index]->OnTrigger("finished", names[index + 1]);
    return animator;
}

// What every tutorial root is given: its journey, and where the journey is told.
template <class Root>
Root& AddTutorialRoot(Object& root, JourneyEventName journey) {
    auto& tutorial = root.Add<Root>();
    tutorial.journeyName = journey;
    tutorial.onJourneyEvent = SharedAssets::Get<PlumeAssets::JourneyEventGameEvent>("onJourneyEvent");
    return tutorial;
}

}  // namespace Tarnvale::Hollowmere::UI
