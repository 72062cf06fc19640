/*
 * Reads the gem catalogue out of the shared Configurations and looks up time warps in it by id.
 */
#include "game/features/shop/IAPItemsEditor.h"

#include <algorithm>

#include "game/core/config/Configurations.h"

namespace Tarnvale::Hollowmere {

const IAPItemsEditor& IAPItemsEditor::Instance() {
    return Configurations::Instance().catalogue;
}

// Returns the first match as a pointer into the vector, so it holds only until timeWarpItems is
// changed.
const TimeWarp* IAPItemsEditor::FindTimeWarp(std::string_view id) const {
    const auto found = std::ranges::find(timeWarpItems, id, &TimeWarp::id);
    return found == timeWarpItems.end() ? nullptr : &*found;
}

void IAPItemsEditor::Fields(FieldList& f) {
    f("timeWarpItems", timeWarpItems);
    f("rebuildNoResetPrice", rebuildNoResetPrice);
}

}  // namespace Tarnvale::Hollowmere
