#include "apps/brindlemark/Options.h"

#include <stdexcept>

namespace Tarnvale::Hollowmere {

Options Options::Parse(const std::vector<std::string>& arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& option = *next++;
        const auto takeValue = [&] {
            if (next == arguments.end() || next->empty()) throw std::runtime_error(option + " needs a value");
            return *next++;
        };
        if (option == "--help") {
            options.wantsHelp = true;
        } else if (option == "--data-dir") {
            options.dataDirectory = takeValue();
        } else if (option == "--server") {
            options.serverUrl = takeValue();
            if (!options.serverUrl.starts_with("http://") && !options.serverUrl.starts_with("https://")) {
                throw std::runtime_error("--server needs an address that starts with http:// or https://");
            }
        } else {
            throw std::runtime_error("Unknown option " + option + "; --help lists the options");
        }
    }
    return options;
}

std::string_view Options::Help() {
    return R"(Usage: brindlemark [OPTION]...
Rebuild a kingdom from one turnip field.

  --data-dir DIR   keep the save and preferences in DIR (default: $XDG_DATA_HOME/brindlemark)
  --server URL     use the brindlemark-server at URL for accounts, the cloud save and the time
                   (default: nothing leaves this machine)
  --help           show this text
)";
}

}  // namespace Tarnvale::Hollowmere
