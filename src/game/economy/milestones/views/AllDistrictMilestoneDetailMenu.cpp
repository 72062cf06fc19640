/*
 * Fills the menu each time it is enabled: first the panels of the single districts, then the part
 * for the milestone they share. The figures are read once from the managers on the Blackboard, so
 * a level change while the menu is open does not alter them.
 */
#include "game/economy/milestones/views/AllDistrictMilestoneDetailMenu.h"

#include "engine/text/Localization.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/economy/milestones/views/MilestoneProgress.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void AllDistrictMilestoneDetailMenu::OnEnabled() {
    closeButton->OnClick().Subscribe(UntilDisabled(), [] { Close(); });
    Initialize();
}

void AllDistrictMilestoneDetailMenu::Initialize() {
    for (std::size_t index = 0; index < panels.size(); ++index) {
        // Panel, district and checker are paired by index, which works because the manager creates
        // its checkers in district order. There must be a district for each panel, or at() throws.
        panels[index]->Initialize(*Blackboard::DistrictManager().districts.at(index),
                                  *Blackboard::MilestoneManager().milestones.at(index));
    }
    InitializeAllDistrict();
}

void AllDistrictMilestoneDetailMenu::InitializeAllDistrict() {
    const auto& manager = *Blackboard::MilestoneManager().allDistrictMilestoneManager;
    MilestoneProgress::Show(manager, *allDistrictProgressFill, *allDistrictProgressText);
    // Without a next milestone, the level and gain texts keep what they showed before.
    if (const auto* next = manager.nextAllDistrictMilestone) {
        allDistrictLevel->SetText(std::to_string(next->levelReq));
        // Gems are no multiple of the income, and must not be promised as one.
        const bool paysCurrency = IsCurrencyType(next->benefitType);
        const std::string gain = paysCurrency ? MilestoneProgress::Benefit(*next) : Translate("Income");
        allDistrictMultiplierText->SetText(gain + " " + MilestoneProgress::Multiplier(*next));
    }
}

}  // namespace Tarnvale::Hollowmere::UI
