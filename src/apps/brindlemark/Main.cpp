/*
 * Runs the game in a window, as its command line asks. Play checks the assets, settles where the
 * data is kept, and builds the host and the engine before it launches and runs the game. Standard
 * exceptions on the way, bad options among them, end in main as a message on stderr and a failing
 * status.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "apps/brindlemark/Options.h"
#include "apps/brindlemark/Trace.h"
#include "engine/host/WindowHost.h"
#include "engine/scene/Engine.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/ScratchDirectory.h"
#include "engine/ui/Canvas.h"
#include "scenes/Game.h"

namespace Tarnvale::Hollowmere {
namespace {

// Looks only for the presence of these three, before any data directory or window is made, so that
// the message names the missing path.
void RequireAssets() {
    for (const char* asset : {"art/pictures.json", "fonts", "text"}) {
        const std::string path = Host::AssetDirectory() + "/" + asset;
        if (!std::filesystem::exists(path)) throw std::runtime_error("The game's assets are missing: " + path);
    }
}

// A demonstration logs out, links and overwrites the account and its cloud copy, so it keeps away from the player's.
std::string DataPath(const Options& options, std::optional<ScratchDirectory>& scratch) {
    // A directory that was asked for wins, even for a demonstration.
    if (!options.dataDirectory.empty()) return options.dataDirectory;
    if (!options.launch.demonstration.empty()) return scratch.emplace().Path();
    return DataDirectory::DefaultPath("brindlemark");
}

void Play(const Options& options) {
    RequireAssets();
    // Declared before the data and the host, so that it outlives both. It stays empty unless
    // DataPath fills it.
    std::optional<ScratchDirectory> scratch;
    const DataDirectory data(DataPath(options, scratch));
    WindowHost host({data.Path(), options.serverUrl}, "Brindlemark");
    Engine engine(host);
    // Only whether the variable is set counts: an empty value switches the trace on too.
    if (std::getenv(InputTraceVariable)) TraceInput(engine);
    if (std::getenv(FrameTraceVariable)) TraceFrames(engine, host);
    Launch(options.launch);
    host.Run(engine, Canvas::Draw);
}

}  // namespace
}  // namespace Tarnvale::Hollowmere

int main(int count, char** arguments) {
    using namespace Tarnvale::Hollowmere;
    try {
        const Options options = Options::Parse({arguments + 1, arguments + count});
        if (options.wantsHelp) {
            fmt::print("{}", Options::Help());
        } else {
            Play(options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "brindlemark: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
