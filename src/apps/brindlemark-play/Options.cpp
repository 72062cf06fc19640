/*
 * Turns the words of the command line into the setup for a player, and writes the help text. Parse
 * walks the words once, handling flags and the script itself and passing each option that takes a
 * value to Apply. What concerns the launch gathers in a local value, which ends up inside the
 * function that starts the game. The help takes its demonstration names and command lines from the
 * tables that define them.
 */
#include "apps/brindlemark-play/Options.h"

#include <charconv>

#include "apps/brindlemark-play/PlayError.h"
#include "apps/brindlemark-play/commands/Command.h"

namespace Tarnvale::Play {
namespace {

std::uint64_t ReadSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, seed);
    // Refuses trailing characters as in 12x, a minus sign, an empty text and a number too large
    // for 64 bits.
    if (error != std::errc() || end != last) throw PlayError("--seed needs a whole number, not {}", text);
    return seed;
}

DateTime ReadTime(const std::string& text) {
    const std::optional<DateTime> time = DateTime::Parse(text);
    if (!time) throw PlayError("--now needs a time such as 2027-01-04T09:00:00Z, not {}", text);
    return *time;
}

void Apply(PlayerSetup& setup, Hollowmere::GameLaunch& launch, const std::string& option, const std::string& value) {
    if (option == "--demo") {
        launch.demonstration = value;
        // A missing name is left for Parse to report.
        if (!value.empty()) Hollowmere::FindDemonstration(value);
    } else if (option == "--data-dir") {
        setup.host.dataDirectory = value;
    } else if (option == "--server") {
        setup.host.serverUrl = value;
    } else if (option == "--seed") {
        setup.seed = ReadSeed(value);
    } else if (option == "--now") {
        setup.now = ReadTime(value);
    } else {
        throw PlayError("Unknown option {}; --help lists the options", option);
    }
}

}  // namespace

Options Options::Parse(const std::vector<std::string>& words) {
    Options options;
    Hollowmere::GameLaunch launch;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--help") {
            options.wantsHelp = true;
        } else if (word == "--developer") {
            launch.developer = true;
        } else if (word.starts_with("-")) {
            // The next word is the value whatever it looks like: after --data-dir, even --help is
            // taken as the directory. Advancing the index keeps it from being read again as an
            // option or the script.
            const std::string value = ++i < words.size() ? words[i] : "";
            // Applied before the check for a value, so that an unknown option at the end of the
            // line is reported as unknown and not as lacking a value. The seed and the time refuse
            // an empty value themselves.
            Apply(options.setup, launch, word, value);
            if (value.empty()) throw PlayError("{} needs a value", word);
        } else if (options.script.empty()) {
            options.script = word;
        } else {
            throw PlayError("Only one script can be run at a time");
        }
    }
    if (launch.developer || !launch.demonstration.empty()) {
        // Captured by copy, since the function outlives Parse and runs again at each restart.
        // Without these options the default start of the setup stays.
        options.setup.startGame = [launch] { Hollowmere::Launch(launch); };
    }
    return options;
}

std::string Options::Help() {
    std::string help = fmt::format(R"(Usage: brindlemark-play [OPTION]... [SCRIPT]
Plays the game with no window. Reads one command a line from SCRIPT or standard input, and answers each in JSON.

  --data-dir DIR   keep the game's files in DIR (default: a temporary directory)
  --seed N         for the game's dice and the monkey (default: 1)
  --now TIME       where the simulated clock starts (default: 2027-01-04T09:00:00Z)
  --server URL     use the brindlemark-server at URL
  --developer      put the button of the options panel on the main screen
  --demo NAME      open the demonstration of a service in place of the game; NAME is one of
                   {}

Commands:
)",
                                   Hollowmere::DemonstrationNames());
    for (const Command& command : AllCommands()) help += fmt::format("  {}\n", command.usage);
    return help;
}

}  // namespace Tarnvale::Play
