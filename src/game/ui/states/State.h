#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Object.h"

namespace Tarnvale::FSM {

// One look of a state machine: its object is active while the state is the current one.
class State : public Component {
public:
    Response<> onStateEnter;
    Response<> onStateExit;

    const std::string& StateName() const { return GetObject().name; }
};

}  // namespace Tarnvale::FSM
