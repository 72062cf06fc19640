#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/ContentPlace.h"
#include "game/economy/catalogue/IAPItems.h"

namespace Tarnvale::Hollowmere {

// The catalogue of what gems buy, data/IAPItemsEditor.json. Each list is in the order of its shop section.
struct IAPItemsEditor {
    std::vector<TimeWarp> timeWarpItems;
    std::vector<PermanentMultiplier> boosterItems;
    std::vector<AdsSkipTicket> adsSkipTickets;
    double rebuildNoResetPrice = 0;  // of an offering that keeps the kingdom

    static const IAPItemsEditor& Instance();

    // The first of that id, or null.
    const TimeWarp* FindTimeWarp(std::string_view id) const;
    const PermanentMultiplier* FindBooster(std::string_view id) const;
    const AdsSkipTicket* FindAdsSkipTicket(std::string_view id) const;

    void Fields(FieldList& f);
    void Validate(const ContentPlace& place) const;
};

}  // namespace Tarnvale::Hollowmere
