/*
 * Keeps the lifetimes of running shows in a register reached through `Slot`. No show signs off:
 * each query first drops the lifetimes that are over and then looks at what is left. A show that
 * holds the back key stands in both lists.
 */
#include "game/ui/menus/Shows.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Engine.h"

namespace Tarnvale::Hollowmere::UI::Shows {
namespace {

struct Register {
    std::vector<Lifetime> shows;
    std::vector<Lifetime> holdingBackKey;
};

bool AnyLasts(std::vector<Lifetime>& lifetimes) {
    std::erase_if(lifetimes, [](const Lifetime& each) { return each.IsOver(); });
    return !lifetimes.empty();
}

}  // namespace

void Join(const Lifetime& untilOver) {
    if (!untilOver.IsOver()) Slot<Register>().shows.push_back(untilOver);
}

void JoinHoldingBackKey(const Lifetime& untilOver) {
    Join(untilOver);
    if (!untilOver.IsOver()) Slot<Register>().holdingBackKey.push_back(untilOver);
}

bool IsAnyUnderWay() {
    return AnyLasts(Slot<Register>().shows);
}

bool IsBackKeyHeld() {
    return AnyLasts(Slot<Register>().holdingBackKey);
}

// Each show that holds the back key is a show too.
bool IsAnyPlaying() {
    Register& shows = Slot<Register>();
    // Both lists are pruned before the comparison, or an ended show left in one of them would
    // distort it.
    AnyLasts(shows.shows);
    AnyLasts(shows.holdingBackKey);
    // Three shows with one holding the key give 3 > 1, so another is playing; a lone holder gives
    // 1 > 1, which is false.
    return shows.shows.size() > shows.holdingBackKey.size();
}

}  // namespace Tarnvale::Hollowmere::UI::Shows
