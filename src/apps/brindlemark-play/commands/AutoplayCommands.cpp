/*
 * Runs the autoplay command: cuts the time it is given into turns of equal length, offers each
 * turn to the habits in their order until one accepts, and answers with what the chronicle noted
 * and the gems held at the end.
 */
#include "apps/brindlemark-play/PlayError.h"
#include "apps/brindlemark-play/autoplay/Chronicle.h"
#include "apps/brindlemark-play/autoplay/Habits.h"
#include "apps/brindlemark-play/commands/Command.h"
#include "engine/scene/Frame.h"
#include "game/core/wallet/Inventory.h"
#include "game/hud/MainMenuHUD.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Play {

namespace {

double Now() {
    return Frame::Time(Clock::Real);
}

// One tap at most, and then the rest of the turn passes.
void TakeTurn(Player& player, double secondsLeft) {
    const double endsAt = Now() + Hand::SecondsPerTap;
    Hand hand(player, secondsLeft);
    for (const Habit habit : Habits) {
        if (habit(hand)) break;
    }
    player.RequireRunning();
    // Time that the habit itself took counts towards the turn, so only the remainder is waited
    // for.
    player.Wait(endsAt - Now());
}

void Autoplay(const Call& call) {
    double left = call.arguments.Duration(0);
    call.player.RequireRunning();
    if (!Hollowmere::UI::MainMenuHUD::Find()) throw PlayError("Autoplay needs the main scene: use \"enter\" first");

    Chronicle chronicle;
    // If a turn took 2 seconds, 7 seconds would give three turns, and the last second would be
    // waited out below without a tap.
    for (; left >= Hand::SecondsPerTap; left -= Hand::SecondsPerTap) {
        TakeTurn(call.player, left);
        chronicle.NoteIncome();
    }
    call.player.Wait(left);
    call.answer.Set("events", chronicle.Events());
    call.answer.Set("incomes", chronicle.Incomes());
    call.answer.Set("earnings", chronicle.Earnings());
    call.answer.Set("gems", Hollowmere::Blackboard::Inventory().gems().Value());
}

}  // namespace

Commands AutoplayCommands() {
    return {{"autoplay S", Autoplay}};
}

}  // namespace Tarnvale::Play
