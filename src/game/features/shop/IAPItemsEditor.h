#pragma once

#include <string_view>
#include <vector>

#include "game/features/shop/IAPItems.h"

namespace Tarnvale::Hollowmere {

// The catalogue of what gems buy, data/IAPItemsEditor.json.
struct IAPItemsEditor {
    std::vector<TimeWarp> timeWarpItems;
    double rebuildNoResetPrice = 0;  // of an offering that keeps the kingdom

    static const IAPItemsEditor& Instance();

    // Null when there is none of that id.
    const TimeWarp* FindTimeWarp(std::string_view id) const;

    void Fields(FieldList& f);
};

}  // namespace Tarnvale::Hollowmere
