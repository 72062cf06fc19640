/*
 * Reads a command's name and argument count from its usage line, and joins the topics' commands
 * into one list, built on first use.
 */
#include "apps/brindlemark-play/commands/Command.h"

#include <algorithm>

namespace Tarnvale::Play {

std::string_view Command::Name() const {
    return usage.substr(0, usage.find(' '));
}

bool Command::Takes(std::size_t argumentCount) const {
    const auto count = [this](char mark) {
        return static_cast<std::size_t>(std::count(usage.begin(), usage.end(), mark));
    };
    // Each space precedes one argument: "until PATH [S]" has two spaces and one bracket, so it
    // takes one or two.
    const std::size_t most = count(' ');
    return argumentCount <= most && argumentCount >= most - count('[');
}

const Commands& AllCommands() {
    static const Commands all = [] {
        Commands commands;
        for (const auto topic : {TimeCommands, InputCommands, ScreenCommands, MenuCommands, SaveCommands,
                                 AutoplayCommands, MonkeyCommands, StatsCommands}) {
            for (const Command& command : topic()) commands.push_back(command);
        }
        return commands;
    }();
    return all;
}

}  // namespace Tarnvale::Play
