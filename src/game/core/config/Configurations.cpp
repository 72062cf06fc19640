/*
 * Loads the tuning record and the lists of rows, and keeps each list under its C++ type for
 * FindArray to answer from.
 */
#include "game/core/config/Configurations.h"

#include "engine/assets/Content.h"
#include "game/economy/boosters/BoosterConfig.h"
#include "game/progression/missions/MissionConfig.h"

namespace Tarnvale::Hollowmere {

// Answers the rows with their places, for the checks that need more than one row.
template <class T>
ContentRows<T> Configurations::LoadArray(const Content& content) {
    ContentRows<T> list = content.LoadRows<T>(TypeName<T>());
    // A copy is kept, as the caller gets the list itself. Loading a type again puts a new vector
    // in place, so pointers from FindArray should not be held across a reload.
    arrays[typeid(T)] = std::make_shared<std::vector<T>>(list.rows);
    return list;
}

void Configurations::LoadConfigFromFiles() {
    const Content content = assetDirectory.empty() ? Content::Shipped() : Content(assetDirectory);
    gameParameters = content.LoadRecord<Hollowmere::GameParameters>("GameParameters");
    LoadArray<BoosterConfig>(content);
    LoadArray<MissionConfig>(content);
}

// The pointer is to a std::vector of the type asked for, and the caller must cast it to just that;
// null if the type was not loaded.
const void* Configurations::FindArray(const std::type_info& type) const {
    const auto found = arrays.find(type);
    if (found != arrays.end()) return found->second.get();
    Log::Error("Type {} is not defined", TypeName(type));
    return nullptr;
}

}  // namespace Tarnvale::Hollowmere
