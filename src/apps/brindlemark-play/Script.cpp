/*
 * Turns lines of text into commands and JSON answers. RunLines reads the input and hands each line
 * to RunLine, which splits it into words, lets Choose pick the form that fits the number of
 * arguments, and runs it. An exception from any of these steps ends in RunLine as an error answer,
 * so without a script name the lines after a failed one still run.
 */
#include "apps/brindlemark-play/Script.h"

#include <istream>
#include <ostream>

#include "apps/brindlemark-play/PlayError.h"
#include "apps/brindlemark-play/commands/Command.h"

namespace Tarnvale::Play {
namespace {

// A name may have several forms, told apart by the number of their arguments.
const Command& Choose(const std::string& name, std::size_t argumentCount) {
    std::string forms;
    for (const Command& command : AllCommands()) {
        if (command.Name() != name) continue;
        if (command.Takes(argumentCount)) return command;
        // Forms with the right name but the wrong number of arguments gather here, to give a
        // message such as "Usage: a X, or a X Y".
        forms += fmt::format("{}{}", forms.empty() ? "" : ", or ", command.usage);
    }
    if (forms.empty()) throw PlayError("There is no command named {}", name);
    throw PlayError("Usage: {}", forms);
}

}  // namespace

std::optional<Json> RunLine(Player& player, std::string_view line) {
    try {
        const std::vector<std::string> words = SplitWords(line);
        // Leaves before the first word is taken off below, which needs at least one.
        if (words.empty()) return std::nullopt;
        const Arguments arguments({words.begin() + 1, words.end()});
        Json answer = Json::Object{{"ok", true}};
        Choose(words.front(), arguments.Size()).run({player, arguments, answer});
        return answer;
    } catch (const std::exception& failure) {
        return Json(Json::Object{{"ok", false}, {"error", failure.what()}});
    }
}

bool RunLines(Player& player, std::istream& input, std::ostream& output, const std::string& scriptName) {
    bool allSucceeded = true;
    std::string line;
    // Lines without a command are counted too, so the number matches the script's own lines.
    for (int number = 1; std::getline(input, line); ++number) {
        std::optional<Json> answer = RunLine(player, line);
        if (!answer) continue;
        allSucceeded = allSucceeded && (*answer)["ok"].AsBool();
        // With a script name the loop ends at the first failure, so this answer is the one that
        // failed.
        const bool stops = !allSucceeded && !scriptName.empty();
        if (stops) answer->Set("error", fmt::format("{}:{}: {}", scriptName, number, (*answer)["error"].AsString()));
        output << answer->ToString() << std::endl;
        if (stops) break;
    }
    return allSucceeded;
}

}  // namespace Tarnvale::Play
