#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Object.h"
#include "game/tutorials/SharedSteps.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere::UI {

// A tutorial's graph whose first state is its own `Ready` step in place of `Tutorial_Ready`: the given steps in
// order, then `Tutorial_Completed` and `Tutorial_Exit`. Each state is named after its step and left on the trigger
// "finished".
template <class Ready, class... Steps>
Animator& AddStepGraphFrom(Object& root) {
    auto& animator = root.Add<Animator>();
    std::vector<AnimatorState*> states;
    const auto add = [&]<class Step>() {
        states.push_back(&animator.AddState(TypeName<Step>()).template Runs<Step>());
    };
    add.template operator()<Ready>();
    (add.template operator()<Steps>(), ...);
    add.template operator()<Tutorial_Completed>();
    add.template operator()<Tutorial_Exit>();
    const std::vector<std::string> names = {TypeName<Ready>(), TypeName<Steps>()..., TypeName<Tutorial_Completed>(),
                                            TypeName<Tutorial_Exit>()};
    for (std::size_t index = 0; index + 1 < states.size(); ++index)
        states[index]->OnTrigger("finished", names[index + 1]);
    return animator;
}

// The usual graph, which opens with `Tutorial_Ready`.
template <class... Steps>
Animator& AddStepGraph(Object& root) {
    return AddStepGraphFrom<Tutorial_Ready, Steps...>(root);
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
