/*
 * Shows the game's save as JSON, and starts the game again on a kingdom read from a file.
 */
#include <fstream>
#include <sstream>

#include "apps/brindlemark-play/Kingdom.h"
#include "apps/brindlemark-play/PlayError.h"
#include "apps/brindlemark-play/commands/Command.h"
#include "game/core/save/Persistence.h"

namespace Tarnvale::Play {
namespace {

using Hollowmere::Persistence;

void ShowSave(const Call& call) {
    call.player.RequireRunning();
    if (!Persistence::Find()) throw PlayError("The game has not opened its save yet");
    call.answer.Set("entries", Json::Parse(Persistence::GetBackupData()));
}

// A kingdom written as tests/saves/ have it (`SaveOfKingdom`). The game starts again on it.
void StartFrom(const Call& call) {
    std::ifstream file(call.arguments.Word(0));
    std::stringstream text;
    text << file.rdbuf();
    const auto entries = Json::TryParse(text.str());
    // Checked before Quit, so that a bad file leaves the running game alone.
    if (!file || !entries || !entries->IsObject()) throw PlayError("{} is no kingdom", call.arguments.Word(0));
    call.player.Quit();
    // Written once the game has quit. The unnamed stream closes at the end of this statement, so
    // the file is complete before Restart.
    std::ofstream(call.player.GetHost().DataDirectory() + "/" + Persistence::SaveFileName() + ".json")
        << SaveOfKingdom(*entries);
    call.player.Restart();
}

}  // namespace

Commands SaveCommands() {
    return {{"save", ShowSave}, {"start FILE", StartFrom}};
}

}  // namespace Tarnvale::Play
