/*
 * Checks the second district's price against the coins its tutorial gives, and the district and
 * tutorial that each unlock row names.
 */
#include "game/tutorials/TutorialContent.h"

#include "game/economy/EconomyContent.h"
#include "game/tutorials/TutorialTemplates.h"
#include "game/tutorials/scripts/firstdistrict/TutorialSecondDistrict.h"

namespace Tarnvale::Hollowmere {

void CheckTutorialContent(const TutorialConfigList& list, const ContentRows<DistrictConfig>& districts) {
    districts.Check([](const DistrictConfig& district, const ContentPlace& place) {
        if (district.Id != SecondDistrictTutorial::District) return;
        // A price equal to the gift passes, since the player can then just pay it.
        place.Require(district.InitCost <= SecondDistrictTutorial::Coins, "InitCost",
                      "is more than the second-district tutorial gives");
    });
    ContentPlace place = Content::PlaceOfRecord("TutorialConfigList");
    for (const TutorialConfig& unlock : list.items) {
        // Advanced before the checks, so that the place keeps step with the item. Rows that are
        // not enabled are checked too.
        ++place.row;
        RequireKnownDistrict(unlock.target, place);
        place.Require(TutorialTemplates::Exists(unlock.tutorial), "tutorial", "is not a tutorial");
    }
}

}  // namespace Tarnvale::Hollowmere
