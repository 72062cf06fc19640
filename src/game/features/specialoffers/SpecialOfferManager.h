#pragma once

#include <vector>

#include "game/core/singletons/ComponentSingleton.h"
#include "game/features/specialoffers/SpecialOffer.h"

namespace Tarnvale::Hollowmere {

// The special offers, in the order of their configuration. The tenth district's purchase shows the game's own.
class SpecialOfferManager : public ComponentSingleton<SpecialOfferManager, WhenMissing::Throw> {
public:
    static constexpr char TRIGGER_DISTRICT[] = "district_010";

    std::vector<Ref<SpecialOffer>> specialOffers;
    Reactive<bool> hasSpecialOffer;

    // An id that is not configured is logged and ignored.
    void Show(std::string_view specialOfferId);
    SpecialOffer* Find(std::string_view specialOfferId) const;

private:
    void RegisterInstance() override;
    void OnEnabled() override;

    void OnDistrictPurchased();
};

}  // namespace Tarnvale::Hollowmere
