#pragma once

#include <string>
#include <vector>

namespace Tarnvale::Play {

class Player;

// How to open a menu of the main scene, with sample values where it needs any.
struct SampleMenu {
    std::string name;  // of its class
    void (*open)();
};

const std::vector<SampleMenu>& SampleMenus();
// Those of the calendars, the tribute, the weekly gems, the treasure ship, the paper plane and the army raid.
std::vector<SampleMenu> SideFeatureSamples();

// Throws PlayError when there is no such menu, or it cannot be opened now.
void OpenSampleMenu(const Player& player, const std::string& name);

}  // namespace Tarnvale::Play
