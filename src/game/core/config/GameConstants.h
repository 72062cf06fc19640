#pragma once

namespace Tarnvale::Hollowmere::GameConstants {

// The benefit target that means every district.
inline constexpr char AllDistrictsID[] = "district_all";

}  // namespace Tarnvale::Hollowmere::GameConstants
