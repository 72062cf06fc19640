#include "game/economy/milestones/views/DistrictMilestoneDetail.h"

#include <fmt/core.h>

#include "engine/text/Localization.h"
#include "game/core/config/LocalizationLoader.h"
#include "game/economy/milestones/views/MilestoneProgress.h"

namespace Tarnvale::Hollowmere::UI {

void DistrictMilestoneDetail::Initialize(const MilestoneConfig& row, const District& district, int index,
                                         bool current) {
    const std::string target = Translate(LocalizationLoader::GetDistrictLocalizeKey(row.benefitTarget));
    milestoneLevel->SetText(std::to_string(index + 1));
    milestoneTitle->SetText(
        fmt::format("{} {} {}", target, EnumName(row.benefitType), MilestoneProgress::Multiplier(row)));
    nextLevelText->SetText(std::to_string(row.levelReq));
    MilestoneProgress::Show(district, *progressFill, *progressText);

    const bool isReached = district.level.Value() >= row.levelReq;
    const bool isCurrent = current && !isReached;
    tickImage->SetActive(isReached);
    progressBar->SetActive(isCurrent);
    nextLevel->SetActive(!isReached && !isCurrent);
    background->SetSprite(isReached ? reachedBackground : isCurrent ? currentBackground : nextBackground);
    milestoneTitle->GetObject().position.y = isCurrent ? -titleProgressHeight : 0;
    milestoneTitle->color = isCurrent ? titleActiveColor : titleInactiveColor;
}

}  // namespace Tarnvale::Hollowmere::UI
