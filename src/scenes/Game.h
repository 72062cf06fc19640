#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Tarnvale::Hollowmere {

// A scene that shows one of the services at work, button by button, under the name that --demo takes.
struct Demonstration {
    std::string_view name;
    std::string_view scene;
};

std::span<const Demonstration> Demonstrations();

// Throws std::invalid_argument, with one line that lists the names, for a name that is none of them.
const Demonstration& FindDemonstration(std::string_view name);

// The names, for a help text: "analytics, remote-config, ...".
std::string DemonstrationNames();

// What the command line asks of the game.
struct GameLaunch {
    // Puts the button of the options panel on the main screen.
    bool developer = false;
    // The name of a demonstration to open in place of the game; empty for the game.
    std::string demonstration;
};

// Registers every scene and template with the running engine.
void RegisterTemplates();

// Registers them and asks for the first scene, which the next frame loads. Throws when the texts or the shared
// variables cannot be read.
void StartGame();
void Launch(const GameLaunch& launch);

}  // namespace Tarnvale::Hollowmere
