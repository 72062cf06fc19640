/*
 * Drives one badge from two sources, the rebuild condition and the tab's lock. Each handler takes
 * the changed value from its argument and looks up the other, so the result does not depend on
 * which changes first. Construct must come before Initialize, which uses the stored Rebuild.
 */
#pragma once

#include "game/progression/rebuild/Rebuild.h"
#include "game/ui/badges/BaseNotificationView.h"
#include "game/ui/tabs/TabbedSelectionItemView.h"

namespace Tarnvale::Hollowmere::UI {

// The badge of the offering tab: on while the tab is open and an offering would double the profit.
class RebuildNotificationView : public BaseNotificationView {
public:
    Link<TabbedSelectionItemView> tabbedSelectionItemView;

    void Construct(Rebuild& rebuild) { this->rebuild = rebuild; }

    void Initialize() {
        rebuild->rebuildCondition.Subscribe(UntilDisabled(),
                                            [this](RebuildCondition now) { OnRebuildConditionChanged(now); });
        tabbedSelectionItemView->isUnlocked.Subscribe(UntilDisabled(), [this](bool now) { OnIsUnlockedChanged(now); });
    }

    // Rebuildable on a locked tab leaves the badge off; unlocking the tab later turns it on
    // through OnIsUnlockedChanged.
    void OnRebuildConditionChanged(RebuildCondition condition) {
        SetActiveItem(condition == RebuildCondition::Rebuildable && tabbedSelectionItemView->isUnlocked.Value());
    }

    void OnIsUnlockedChanged(bool isUnlocked) {
        SetActiveItem(isUnlocked && rebuild->rebuildCondition.Value() == RebuildCondition::Rebuildable);
    }

private:
    Ref<Rebuild> rebuild;
};

}  // namespace Tarnvale::Hollowmere::UI
