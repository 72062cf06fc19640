/*
 * Turns milestone figures into the bar fills and texts that the milestone views share.
 */
#include "game/economy/milestones/views/MilestoneProgress.h"

#include <fmt/core.h>

#include "engine/base/Numbers.h"
#include "engine/text/Localization.h"
#include "engine/text/TextFormat.h"

namespace Tarnvale::Hollowmere::UI {

namespace MilestoneProgress {

float Fraction(const District& district) {
    const int last = district.lastReachMilestone.Value();
    // Measured from the last marker, not from 0: between 25 and 50, level 30 gives 5 / 25 = 0.2.
    // Past the last milestone the markers stay, and level 60 gives 1.4, clamped to 1.
    return Clamp01(static_cast<double>(district.level.Value() - last) / (district.nextMilestone.Value() - last));
}

void Show(const District& district, Image& fill, Text& text) {
    fill.fillAmount = Fraction(district);
    // The text counts from 0, unlike the bar, so 30 / 50 can stand beside a fill of 0.2.
    text.SetText(fmt::format("{} / {}", district.level.Value(), district.nextMilestone.Value()));
}

void Show(const AllDistrictMilestoneManager& manager, Image& fill, Text& text) {
    const int reached = manager.TotalDistrictReachedAllDistrictMilestone();
    fill.fillAmount = Clamp01(static_cast<double>(reached) / manager.TotalDistrict());
    text.SetText(fmt::format("{}/{}", reached, manager.TotalDistrict()));
}

std::string Benefit(const MilestoneConfig& milestone) {
    // The enumerator's name is part of the translation key, so renaming one needs a matching term.
    return Translate(std::string("BenefitName/").append(EnumName(milestone.benefitType)));
}

std::string Multiplier(const MilestoneConfig& milestone) {
    return FormatText("X{0}", {milestone.benefitModifier});
}

}  // namespace MilestoneProgress

}  // namespace Tarnvale::Hollowmere::UI
