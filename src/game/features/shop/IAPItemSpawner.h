#pragma once

#include <string>

#include "engine/base/EnumNames.h"
#include "engine/scene/Object.h"

namespace Tarnvale::Hollowmere::UI {

enum class IAPType { TimeWarp, Booster, Gems, AdsSkipTicket };
ENUM_NAMES(IAPType, TimeWarp, Booster, Gems, AdsSkipTicket);

// Fills one section of the shop with a cell for each of its goods.
class IAPItemSpawner : public Component {
public:
    std::string cellTemplate;  // of a `BaseIAPItemsView`
    Link<Object> gridContent;
    IAPType iapType = IAPType::TimeWarp;

    void Initialize();

private:
    template <class Item>
    void Spawn(const Item& item);
};

}  // namespace Tarnvale::Hollowmere::UI
