/*
 * Ties displays of the top bar to their unlock flags, and lets the gem text follow the inventory
 * while gems are unlocked.
 */
#include "game/ui/hud/TopUIView.h"

#include <cmath>

#include "game/core/root/Blackboard.h"
#include "game/core/wallet/Inventory.h"

namespace Tarnvale::Hollowmere::UI {

void TopUIView::Initialize() {
    isCoinsUnlocked->AddListener(UntilDestroyed(), [this](bool unlocked) { coinsObject->SetActive(unlocked); });
    isGemsUnlocked->AddListener(UntilDestroyed(), [this](bool unlocked) { OnGemsUnlocked(unlocked); });
    isSettingsUnlocked->AddListener(UntilDestroyed(), [this](bool unlocked) { settingButton->SetActive(unlocked); });
    isProgressionUnlocked->AddListener(UntilDestroyed(),
                                       [this](bool unlocked) { playerLevelView->SetActive(unlocked); });
}

void TopUIView::OnGemsUnlocked(bool unlocked) {
    gemsObject->SetActive(unlocked);
    // Locking ends the subscription below; the next unlock begins it again, and it lasts no longer
    // than this component.
    if (!unlocked) return countingGems.End();
    Blackboard::Inventory().gems().Subscribe(countingGems.Begin(UntilDestroyed()), [this](double gems) {
        // Rounded down first, since the format alone rounds to nearest: 9.7 gems show as 9, not
        // 10.
        gemsView->SetText(fmt::format("{:.0f}", std::floor(gems)));
    });
}

}  // namespace Tarnvale::Hollowmere::UI
