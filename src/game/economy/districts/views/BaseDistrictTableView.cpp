/*
 * Passes the requests of a table on to the districts. The emitted index is a position in the
 * manager's list, and one outside it throws.
 */
#include "game/economy/districts/views/BaseDistrictTableView.h"

#include "game/economy/districts/DistrictManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere::UI {

void BaseDistrictTableView::RouteToDistricts(const Lifetime& owner) const {
    // The handlers hold a reference to this list, so the manager has to outlive `owner`.
    const auto& districts = Blackboard::DistrictManager().districts;
    OnBuy().Subscribe(owner, [&districts](int index) { districts.at(index)->Buy(); });
    OnUpgrade().Subscribe(owner, [&districts](int index) { districts.at(index)->Upgrade(); });
    OnCollect().Subscribe(owner, [&districts](int index) { districts.at(index)->CollectProfitManually(); });
}

}  // namespace Tarnvale::Hollowmere::UI
