#pragma once

#include <string>
#include <vector>

namespace Tarnvale::Play {

// How to open a menu of the main scene, with sample values where it needs any.
struct SampleMenu {
    std::string name;  // of its class
    void (*open)();
};

const std::vector<SampleMenu>& SampleMenus();

}  // namespace Tarnvale::Play
