#pragma once

#include <string>
#include <vector>

#include "game/core/save/BaseStateTracker.h"

namespace Tarnvale::Hollowmere {

// The player's crests, by id. An id that names no crest is kept, and does nothing.
struct CrestState : DataState<CrestState> {
    std::string sigilSlot;
    std::string emblemSlot;
    std::string frameSlot;
    std::vector<std::string> crestInventory;  // one entry for each copy

    void Fields(FieldList& f) override;
};

class CrestStateTracker : public BaseStateTracker<CrestState> {
    void SubscribeDataStream() override;
};

}  // namespace Tarnvale::Hollowmere
