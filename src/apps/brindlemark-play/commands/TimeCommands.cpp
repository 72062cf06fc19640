/*
 * Gives the play commands that pass or interrupt time their handlers, which read arguments by
 * position and leave the work to the player.
 */
#include "apps/brindlemark-play/commands/Command.h"

namespace Tarnvale::Play {
namespace {

void Wait(const Call& call) {
    call.player.Wait(call.arguments.Duration(0));
    // Read after the wait, so the answer tells the time at which it ended.
    call.answer.Set("now", call.player.GetHost().Now().ToString());
}

void Until(const Call& call) {
    call.player.Until(call.arguments.Word(0), call.arguments.Duration(1, Player::DefaultPatience));
}

}  // namespace

Commands TimeCommands() {
    return {
        {"wait S", Wait},
        {"until PATH [S]", Until},
        {"away S", [](const Call& call) { call.player.Away(call.arguments.Number(0)); }},
        {"restart [S]", [](const Call& call) { call.player.Restart(call.arguments.Number(0)); }},
        {"crash [S]", [](const Call& call) { call.player.Crash(call.arguments.Number(0)); }},
    };
}

}  // namespace Tarnvale::Play
