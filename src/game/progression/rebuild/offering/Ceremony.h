#pragma once

namespace Tarnvale::Hollowmere::UI {

class BaseMenu;
class HallView;

// The show that follows a rebuild: the king, the curtain, the climb up the map, and the reward.
// It blocks all input, and changes nothing that is saved, so the game may end at any moment of it.
void PresentRebuild(BaseMenu& menu, HallView& hall, double heirloomToReceive, bool withBonus);

// Logs an error when there is not even one heirloom to gain.
bool RequireHeirloomsToGain();

}  // namespace Tarnvale::Hollowmere::UI
