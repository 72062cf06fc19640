#pragma once

#include "apps/brindlemark-play/Player.h"
#include "engine/ui/Button.h"
#include "game/hud/bottom/BottomUIMenu.h"

namespace Tarnvale::Play {

// All that the autoplayer can do to the game. Each call taps at most once, and answers whether it did.
class Hand {
public:
    using Tab = Hollowmere::UI::BottomUIMenu::Tab;

    static constexpr double SecondsPerTap = 0.5;

    Hand(Player& player, double secondsLeft) : secondsLeft(secondsLeft), player(player) {}

    const double secondsLeft;  // of this visit

    // Whether it is shown and enabled, wherever it lies. Unlike a press, this costs nothing.
    static bool CanPress(const Button& button);
    static bool IsFocused(Tab tab);
    static bool IsUnlocked(Tab tab);

    // Scrolls to the button and taps it, unless something is in the way.
    bool Press(const Button& button);
    // The same for a button of the map; while a panel covers it, the tap goes to the home tab.
    bool PressOnMap(const Button& button);
    // Taps a tab of the bottom bar, unless it is focused already.
    bool Focus(Tab tab);
    // Taps the middle of the screen, whatever lies there.
    bool TouchAnywhere();

private:
    Player& player;
};

}  // namespace Tarnvale::Play
