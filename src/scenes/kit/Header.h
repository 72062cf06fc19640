#pragma once

#include "game/ui/states/StateMachine.h"
#include "scenes/kit/Texts.h"

namespace Tarnvale::Hollowmere::Kit {

inline constexpr float HeaderHeight = 220;

struct HeaderOptions {
    std::string speaker;  // a character's picture
    std::string icon;
    Term motto;
    std::string speechTerm;  // followed by a space and a state's name, it is the term of what is said in that state
    std::vector<std::string> states;
};

struct HeaderParts {
    Object& top;
    Object& bubble;
    FSM::StateMachine& stateMachine;
};

// The head of a panel, named "top": a character whose speech bubble covers a motto while it is up.
HeaderParts Header(Object& body, std::string bubbleName, const HeaderOptions& options);

}  // namespace Tarnvale::Hollowmere::Kit
