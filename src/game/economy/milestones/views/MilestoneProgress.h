#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/districts/District.h"
#include "game/economy/milestones/AllDistrictMilestoneManager.h"
#include "game/economy/milestones/MilestoneConfig.h"

namespace Tarnvale::Hollowmere::UI {

// The way to a next milestone, as the cards and the milestone screens show it.
namespace MilestoneProgress {

// From the district's last milestone to its next.
float Fraction(const District& district);
void Show(const District& district, Image& fill, Text& text);

// How many of the districts have reached the next milestone of them all.
void Show(const AllDistrictMilestoneManager& manager, Image& fill, Text& text);

// What it brings, such as "Speed".
std::string Benefit(const MilestoneConfig& milestone);

// Such as "X1.5".
std::string Multiplier(const MilestoneConfig& milestone);

}  // namespace MilestoneProgress

}  // namespace Tarnvale::Hollowmere::UI
