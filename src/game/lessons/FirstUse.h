#pragma once

#include <string>

namespace Tarnvale::Hollowmere {

// The first-use tutorials' ids, which are their templates' names and are saved.
namespace FirstUseTutorial {
inline constexpr char ArmyAds[] = "Tutorial Army Ads";
inline constexpr char LoadedChest[] = "Tutorial Loaded Chest";
inline constexpr char NoAds[] = "Tutorial No Ads";
inline constexpr char WeeklyGems[] = "Tutorial Weekly Gems";

// A feature's entry point: starts its tutorial and answers true, unless that tutorial is completed.
bool Starts(const std::string& tutorial);
}  // namespace FirstUseTutorial

}  // namespace Tarnvale::Hollowmere
