#pragma once

#include "game/hud/bottom/BottomUIMenu.h"

namespace Tarnvale::Hollowmere::BottomTabs {

using Tab = UI::BottomUIMenu::Tab;
inline constexpr Tab Profile = UI::BottomUIMenu::ProfileTab;
inline constexpr Tab Upgrades = UI::BottomUIMenu::UpgradesTab;
inline constexpr Tab Home = UI::BottomUIMenu::HomeTab;
inline constexpr Tab Shop = UI::BottomUIMenu::ShopTab;
inline constexpr Tab Offering = UI::BottomUIMenu::OfferingTab;

// The button of a tab of the bottom bar, which a tutorial lifts and points at.
Object& TabObject(Tab tab);
// Focuses the tab as a tap on it would, which opens its panel.
void Open(Tab tab);

}  // namespace Tarnvale::Hollowmere::BottomTabs
