/*
 * Builds the list of one district's milestones, with an object made from the template for each
 * configured row. OnEnabled handles the close button and the scroll position, while the caller
 * passes the district to Initialize after Open. Later level changes are not followed.
 */
#include "game/economy/milestones/views/DistrictMilestoneDetailMenu.h"

#include "engine/scene/Templates.h"
#include "engine/text/Localization.h"
#include "game/economy/assets/AssetLoader.h"
#include "game/economy/assets/LocalizationLoader.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/economy/milestones/views/DistrictMilestoneDetail.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void DistrictMilestoneDetailMenu::OnEnabled() {
    closeButton->OnClick().Subscribe(UntilDisabled(), [] { Close(); });
    // Set at each opening, so the position of the last visit is not kept.
    scroll->SetNormalizedPosition(1);
}

void DistrictMilestoneDetailMenu::Initialize(const District& district) {
    icon->SetSprite(AssetLoader::GetIconSprite(district));
    title->SetText(Translate(LocalizationLoader::GetLocalizeKey(district)) + " " + Translate("Milestones"));
    // The rows of the district shown before must go first, or the new ones would be added to them.
    DestroyAllChildren();
    SpawnDetails(district);
}

void DistrictMilestoneDetailMenu::SpawnDetails(const District& district) {
    const MilestoneList& rows = Blackboard::MilestoneManager().GetMilestones(district.Id());
    for (int index = 0; index < std::ssize(rows); ++index) {
        // Also true for rows already reached, which the detail sorts out itself. The first row has
        // none before it, so the index test keeps rows[-1] from being read. At level 30, rows at
        // 10, 25, 50 and 100 give true, true, true and false.
        const bool followsAReachedOne = index == 0 || district.level.Value() >= rows[index - 1]->levelReq;
        Object& detail = Templates::Create(detailTemplate, *detailsParent);
        detail.name = rows[index]->Id;
        detail.Get<DistrictMilestoneDetail>().Initialize(*rows[index], district, index, followsAReachedOne);
    }
}

}  // namespace Tarnvale::Hollowmere::UI
