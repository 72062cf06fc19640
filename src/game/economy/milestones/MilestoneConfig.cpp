/*
 * Maps a milestone row to its field names and checks it, leaving the benefit part to
 * BenefitConfig.
 */
#include "game/economy/milestones/MilestoneConfig.h"

namespace Tarnvale::Hollowmere {

void MilestoneConfig::Fields(FieldList& f) {
    f("Id", Id);
    f("district", district);
    f("levelReq", levelReq);
    f("benefitTarget", benefitTarget);
    f("benefitType", benefitType);
    f("benefitModifier", benefitModifier);
}

void MilestoneConfig::Validate(const ContentPlace& place) const {
    // Keeps the first requirement apart from the 0 that UpdateMarkers uses as the start of the
    // bar.
    place.Require(levelReq > 0, "levelReq", "must be above 0");
    benefit().Validate(place);
}

}  // namespace Tarnvale::Hollowmere
