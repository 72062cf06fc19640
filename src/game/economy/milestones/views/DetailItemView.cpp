/*
 * Keeps its own copy of the row and writes the values untranslated, so Initialize can render again
 * without being given the row.
 */
#include "game/economy/milestones/views/DetailItemView.h"

#include <fmt/core.h>

namespace Tarnvale::Hollowmere::UI {

void DetailItemView::Construct(const MilestoneConfig& row) {
    config = row;
    RenderView();
}

void DetailItemView::RenderView() {
    title->SetText(config.Id);
    // A modifier of 2 prints as x2, and 1.5 as x1.5.
    desc->SetText(fmt::format("{} {} x{}", config.benefitTarget, EnumName(config.benefitType), config.benefitModifier));
    level->SetText(std::to_string(config.levelReq));
}

}  // namespace Tarnvale::Hollowmere::UI
