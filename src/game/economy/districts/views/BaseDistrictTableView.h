#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere::UI {

// Tells what the player asks of a district, by its index.
class BaseDistrictTableView : public Component {
public:
    virtual void Construct() = 0;
    virtual void Initialize() = 0;

    Stream<int> OnBuy() const { return onBuy; }
    Stream<int> OnUpgrade() const { return onUpgrade; }
    Stream<int> OnCollect() const { return onCollect; }
    Stream<int> OnMayor() const { return onMayor; }

    // Has the districts buy, upgrade and collect as they are asked, while `owner` lasts.
    void RouteToDistricts(const Lifetime& owner) const;

protected:
    Subject<int> onBuy;
    Subject<int> onUpgrade;
    Subject<int> onCollect;
    Subject<int> onMayor;
};

}  // namespace Tarnvale::Hollowmere::UI
