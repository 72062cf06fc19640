/*
 * Fills a panel with the district's name and level as they are at the call; the tick comes from
 * the tracker item's flag, not from a comparison here.
 */
#include "game/economy/milestones/views/AllDistrictPanel.h"

#include "engine/text/Localization.h"
#include "game/economy/assets/LocalizationLoader.h"

namespace Tarnvale::Hollowmere::UI {

void AllDistrictPanel::Initialize(const District& district, const Milestone& milestone) {
    districtName->SetText(Translate(LocalizationLoader::GetLocalizeKey(district)));
    milestoneLevel->SetText(std::to_string(district.level.Value()));
    SetHasReached(milestone.trackerItem->hasReached.Value());
}

// Background and tick follow the same flag, so they cannot disagree.
void AllDistrictPanel::SetHasReached(bool hasReached) {
    background->SetSprite(hasReached ? reachedBackground : notReachedBackground);
    tickImage->SetActive(hasReached);
}

}  // namespace Tarnvale::Hollowmere::UI
