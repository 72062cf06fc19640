/*
 * Reads the command line into options and writes the help text. Parse goes through the words once,
 * from left to right, and throws at the first that it cannot take, so the caller gets either
 * complete options or an exception. A repeated option keeps its last value.
 */
#include "apps/brindlemark/Options.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Tarnvale::Hollowmere {

Options Options::Parse(const std::vector<std::string>& arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& option = *next++;
        // By now next is past the option, so it points at the value, and taking that moves on to
        // the next option. An empty value is refused like a missing one, as empty text stands for
        // an option that was not given.
        const auto takeValue = [&] {
            if (next == arguments.end() || next->empty()) throw std::runtime_error(option + " needs a value");
            return *next++;
        };
        if (option == "--help") {
            // Parsing goes on, so an unknown option after --help still throws.
            options.wantsHelp = true;
        } else if (option == "--data-dir") {
            options.dataDirectory = takeValue();
        } else if (option == "--server") {
            options.serverUrl = takeValue();
            if (!options.serverUrl.starts_with("http://") && !options.serverUrl.starts_with("https://")) {
                throw std::runtime_error("--server needs an address that starts with http:// or https://");
            }
        } else if (option == "--developer") {
            options.launch.developer = true;
        } else if (option == "--demo") {
            options.launch.demonstration = takeValue();
            Hollowmere::FindDemonstration(options.launch.demonstration);
        } else {
            throw std::runtime_error("Unknown option " + option + "; --help lists the options");
        }
    }
    return options;
}

std::string Options::Help() {
    // The text is a format string whose one pair of braces takes the names; a literal brace added
    // to it has to be doubled.
    return fmt::format(R"(Usage: brindlemark [OPTION]...
Rebuild a kingdom from one turnip field.

  --data-dir DIR   keep the save and preferences in DIR (default: $XDG_DATA_HOME/brindlemark, and with
                   --demo a new temporary directory)
  --server URL     use the brindlemark-server at URL for accounts, the cloud save and the time
                   (default: nothing leaves this machine)
  --developer      put the button of the options panel on the main screen
  --demo NAME      open the demonstration of a service in place of the game; NAME is one of
                   {}
  --help           show this text
)",
                       Hollowmere::DemonstrationNames());
}

}  // namespace Tarnvale::Hollowmere
