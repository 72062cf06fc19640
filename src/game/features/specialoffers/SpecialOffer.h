#pragma once

#include "game/features/specialoffers/SpecialOfferConfig.h"
#include "game/features/specialoffers/SpecialOfferState.h"

namespace Tarnvale::Hollowmere {

// One offer of the shop, on its own object under the manager.
class SpecialOffer : public Component {
public:
    static constexpr char FMT[] = "O";

    const SpecialOfferConfig* data = nullptr;
    Ref<SpecialOfferState> state;

    void Initialize(const SpecialOfferConfig& config, SpecialOfferStateTracker& stateTracker);
    // Once in the game's life; later calls change nothing.
    void Show();
    // Takes the offer off once its time has run out, also while the game was closed.
    void OnEverySec();

    DateTime OfferedTime() const { return SavedTime::Past(state->offeredAt); }
    // Never below zero.
    TimeSpan TimeLeft() const;
};

}  // namespace Tarnvale::Hollowmere
