/*
 * Gathers the analytics names in one place, so that a feature reports under the same text wherever
 * it does so. The text is what gets reported: changing it starts a new item there, while renaming
 * a constant does not.
 */
#pragma once

namespace Tarnvale::Hollowmere::Constants {

// The item ids under which features report their resources to analytics.
inline constexpr char RESOURCES_ACHIEVEMENT[] = "Achievements";
inline constexpr char RESOURCES_PAPERPLANE[] = "Paperplane";
inline constexpr char RESOURCES_FREE_GEMS[] = "Free Gems";
inline constexpr char RESOURECS_FREE_TIMEWARP[] = "Free Timewarp";
inline constexpr char RESOURCES_LOADEDCHEST[] = "Loaded Chest";
inline constexpr char RESOURCES_BATWORKER[] = "Bat Workers";
inline constexpr char RESOURCES_TRIBUTE_FLAG[] = "Tribute Flag";
inline constexpr char RESOURCES_ARMY[] = "Army Ads";
inline constexpr char RESOURCES_OFFERING_NORESET[] = "Offering NoReset";

}  // namespace Tarnvale::Hollowmere::Constants
