/*
 * Passes taps, drags, back and typing on to the player. The two forms of tap differ in their
 * number of arguments: one for a path, two for a point.
 */
#include "apps/brindlemark-play/commands/Command.h"

namespace Tarnvale::Play {
namespace {

void Drag(const Call& call) {
    // A point fills two arguments, so the second starts at 2.
    call.player.Drag(call.arguments.Point(0), call.arguments.Point(2));
}

}  // namespace

Commands InputCommands() {
    return {
        {"tap PATH", [](const Call& call) { call.player.Tap(call.arguments.Word(0)); }},
        {"tap X Y", [](const Call& call) { call.player.Tap(call.arguments.Point(0)); }},
        {"drag X1 Y1 X2 Y2", Drag},
        {"back", [](const Call& call) { call.player.Back(); }},
        {"type TEXT", [](const Call& call) { call.player.Type(call.arguments.Word(0)); }},
    };
}

}  // namespace Tarnvale::Play
