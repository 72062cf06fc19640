/*
 * Builds one child object per configured offer, each with its state tracker and SpecialOffer, and
 * sums their shown flags up in hasSpecialOffer. A district purchase leads through
 * OnDistrictPurchased and Show to the offer itself, which ignores a second showing. Find is a
 * linear search that answers null for an unknown id.
 */
#include "game/features/specialoffers/SpecialOfferManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "game/core/events/GameEvents.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/root/Blackboard.h"

namespace Tarnvale::Hollowmere {

void SpecialOfferManager::RegisterInstance() {
    for (const SpecialOfferConfig& config : SpecialOfferEditor::Instance().data) {
        Object& object = GetObject().AddChild(config.id);
        auto& tracker = object.Add<SpecialOfferStateTracker>();
        auto& offer = object.Add<SpecialOffer>();
        offer.Initialize(config, tracker);
        specialOffers.emplace_back(offer);
    }
    // Starts only once the list is complete, because the callback looks through all the offers.
    // When one of two shown offers ends, any_of still finds the other and the flag stays true.
    for (const Ref<SpecialOffer>& offer : specialOffers) {
        offer->state->shown.Subscribe(UntilDestroyed(), [this] {
            hasSpecialOffer.Set(std::ranges::any_of(
                specialOffers, [](const Ref<SpecialOffer>& each) { return each->state->shown.Value(); }));
        });
    }
}

void SpecialOfferManager::OnEnabled() {
    GameEvents::Get().OnDistrictPurchased.Subscribe(UntilDisabled(), [this] { OnDistrictPurchased(); });
}

// A kingdom without the district shows no offers, and every other listener still hears of the purchase.
void SpecialOfferManager::OnDistrictPurchased() {
    const auto& districts = Blackboard::DistrictManager().districts;
    const auto trigger =
        std::ranges::find_if(districts, [](const auto& district) { return district->Id() == TRIGGER_DISTRICT; });
    // Tests whether the trigger district is owned, not whether it was the one just bought. Later
    // purchases pass here too, and SpecialOffer::Show then does nothing.
    if (trigger == districts.end() || !(*trigger)->isPurchased.Value()) return;
    for (const std::string& id : SpecialOfferEditor::SHOWN_BY_THE_GAME) Show(id);
}

SpecialOffer* SpecialOfferManager::Find(std::string_view specialOfferId) const {
    const auto found = std::ranges::find_if(
        specialOffers, [specialOfferId](const Ref<SpecialOffer>& offer) { return offer->data->id == specialOfferId; });
    return found == specialOffers.end() ? nullptr : found->Get();
}

void SpecialOfferManager::Show(std::string_view specialOfferId) {
    if (SpecialOffer* offer = Find(specialOfferId)) return offer->Show();
    Log::Warning("There is no special offer \"{}\" to show", specialOfferId);
}

}  // namespace Tarnvale::Hollowmere
