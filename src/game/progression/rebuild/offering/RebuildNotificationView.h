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
        rebuild->rebuildCondition.Subscribe(UntilDisabled(), [this] { UpdateNotification(); });
        tabbedSelectionItemView->isUnlocked.Subscribe(UntilDisabled(), [this] { UpdateNotification(); });
    }

private:
    void UpdateNotification() {
        SetActiveItem(rebuild->rebuildCondition.Value() == RebuildCondition::Rebuildable &&
                      tabbedSelectionItemView->isUnlocked.Value());
    }

    Ref<Rebuild> rebuild;
};

}  // namespace Tarnvale::Hollowmere::UI
