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

}  // namespace

Commands SaveCommands() {
    return {{"save", ShowSave}};
}

}  // namespace Tarnvale::Play
