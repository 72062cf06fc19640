/*
 * Runs a whole session: picks the input, claims a data directory, plays the lines and decides the
 * result. The order of the locals in RunProgram matters, since they are destroyed in reverse: the
 * player goes first, then the log watch, the claim and any scratch directory.
 */
#include "apps/brindlemark-play/Program.h"

#include <atomic>
#include <filesystem>
#include <fstream>

#include "apps/brindlemark-play/PlayError.h"
#include "apps/brindlemark-play/Script.h"
#include "engine/base/Log.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/ScratchDirectory.h"

namespace Tarnvale::Play {
namespace {

// Notices errors on their way to the log, while it lives.
class ErrorWatch {
public:
    ErrorWatch() {
        // Redirect hands back the sink it replaces, which still gets every line and is restored at
        // the end.
        next = Log::Redirect([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) sawError = true;
            next(level, line);
        });
    }

    ~ErrorWatch() { Log::Redirect(next); }

    bool SawError() const { return sawError; }

private:
    Log::Sink next;
    std::atomic<bool> sawError = false;
};

std::ifstream OpenScript(const std::string& file) {
    std::ifstream script(file);
    // On some platforms a directory opens as a stream without an error, so it is ruled out
    // separately.
    if (!script || std::filesystem::is_directory(file)) throw PlayError("Cannot read {}", file);
    return script;
}

}  // namespace

bool RunProgram(Options options, std::istream& input, std::ostream& output) {
    std::ifstream script;
    if (!options.script.empty()) script = OpenScript(options.script);

    std::string& directory = options.setup.host.dataDirectory;
    std::optional<ScratchDirectory> scratch;
    if (directory.empty()) directory = scratch.emplace().Path();
    const DataDirectory claim(directory);

    // In place before the player, so that errors while the game starts count too.
    ErrorWatch watch;
    Player player(options.setup);
    const bool succeeded = RunLines(player, script.is_open() ? script : input, output, options.script);
    // Quits before the watch is asked, so that errors logged on the way out also fail the run.
    player.Quit();
    return succeeded && !watch.SawError();
}

}  // namespace Tarnvale::Play
