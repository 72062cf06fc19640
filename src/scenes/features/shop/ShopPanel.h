#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::UI {

class ShopMenu;

// One block of the shop's list, built into an object of that name under the list. The list shows them in the order of
// `ShopSections`.
struct ShopSection {
    std::string name;
    std::function<void(ShopMenu& menu, Object& section)> build;
};

std::vector<ShopSection>& ShopSections();

}  // namespace Tarnvale::Hollowmere::UI
