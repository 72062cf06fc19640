/*
 * Fills one row of a district's milestone list and picks one of three looks for it. The texts and
 * the bar are filled in each case; ShowAs then leaves visible just the mark that fits.
 */
#include "game/economy/milestones/views/DistrictMilestoneDetail.h"

#include <fmt/core.h>

#include "engine/text/Localization.h"
#include "game/economy/assets/LocalizationLoader.h"
#include "game/economy/milestones/views/MilestoneProgress.h"

namespace Tarnvale::Hollowmere::UI {

void DistrictMilestoneDetail::Initialize(const MilestoneConfig& row, const District& district, int index,
                                         bool current) {
    const std::string target = Translate(LocalizationLoader::GetDistrictLocalizeKey(row.benefitTarget));
    milestoneLevel->SetText(std::to_string(index + 1));
    milestoneTitle->SetText(
        fmt::format("{} {} {}", target, MilestoneProgress::Benefit(row), MilestoneProgress::Multiplier(row)));
    nextLevelText->SetText(std::to_string(row.levelReq));
    // The bar measures the district's present span, not this row's, so it has a meaning on the
    // current row alone, the one where it stays visible.
    MilestoneProgress::Show(district, *progressFill, *progressText);

    // Reached is tested first and outranks current. At level 30, rows at 10, 25, 50 and 100 get
    // tick, tick, bar and required level.
    if (district.level.Value() >= row.levelReq) {
        AlreadyReached();
    } else if (current) {
        Current();
    } else {
        NextReach();
    }
}

void DistrictMilestoneDetail::ShowAs(Object& mark, const Sprite& picture) {
    // Compared by address, so the mark must be one of these three; another object would leave them
    // all hidden.
    for (Object* each : {&*tickImage, &*progressBar, &*nextLevel}) each->SetActive(each == &mark);
    background->SetSprite(picture);

    const bool showsBar = &mark == &*progressBar;
    milestoneTitle->GetObject().position.y = showsBar ? -titleProgressHeight : 0;
    milestoneTitle->color = showsBar ? titleActiveColor : titleInactiveColor;
}

}  // namespace Tarnvale::Hollowmere::UI
