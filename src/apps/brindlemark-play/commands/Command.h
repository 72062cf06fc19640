#pragma once

#include <string_view>
#include <vector>

#include "apps/brindlemark-play/Arguments.h"
#include "apps/brindlemark-play/Player.h"
#include "engine/assets/Json.h"

namespace Tarnvale::Play {

// One use of a command. The command adds what it has to tell to `answer`, and throws when it fails.
struct Call {
    Player& player;
    const Arguments& arguments;
    Json& answer;
};

struct Command {
    // The name and then the arguments, optional ones in brackets: "until PATH [S]". Lines are checked against it.
    std::string_view usage;
    void (*run)(const Call& call);

    std::string_view Name() const;
    bool Takes(std::size_t argumentCount) const;
};

using Commands = std::vector<Command>;

// Those of all the topics below, each of which has a file in this folder.
const Commands& AllCommands();

Commands TimeCommands();
Commands InputCommands();
Commands ScreenCommands();
Commands MenuCommands();
Commands SaveCommands();
Commands AutoplayCommands();
Commands MonkeyCommands();
Commands StatsCommands();

}  // namespace Tarnvale::Play
