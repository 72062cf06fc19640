#pragma once

#include "scenes/kit/Box.h"

namespace Tarnvale::Hollowmere::UI {

// Each answers the page's object.
Object& BuildStatisticsPage(Object& parent, Kit::Box box);
Object& BuildAchievementPage(Object& parent, Kit::Box box);

void BuildAchievementRow(Object& root);

// Makes `badge` show while an achievement can be claimed.
void AddAchievementBadge(Object& tab, Object& badge);

}  // namespace Tarnvale::Hollowmere::UI
