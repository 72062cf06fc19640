/*
 * Holds the links to the texts of the statistics page, which OnEnabled ties to live figures.
 */
#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere::UI {

// The statistics page of the profile.
class ProfileView : public Component {
public:
    Link<ScrollView> scrollRect;
    Link<Text> chapterText;
    Link<Text> playtimeText;
    Link<Text> sessionIncomeText;
    Link<Text> lifetimeIncomeText;
    // Follows the journey's total district level.
    Link<Text> districtUpgradesText;
    // Follows the total milestone level.
    Link<Text> districtMilestonesText;
    // Follows the journey's rebuild count.
    Link<Text> offeringPerformedText;
    Link<Text> heirloomSpentText;

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
