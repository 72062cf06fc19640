#pragma once

#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere {

// A component that keeps entries of the save file up to date.
class IDataStream : public Component {
public:
    // Rewrites all of its entries.
    virtual void SaveAll() = 0;

    // Reads its entries as it would at a start, and changes nothing: all that counts is the damage that it reports.
    virtual void Examine() = 0;

private:
    friend class AppState;

    // Starts writing its entries as they change. AppState alone calls it, once.
    virtual void SubscribeDataStream() = 0;
};

}  // namespace Tarnvale::Hollowmere
