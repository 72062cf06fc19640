#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "game/features/specialoffers/SpecialOffer.h"

namespace Tarnvale::Hollowmere::UI {

// The offers that are on, a card to a page, in the shop. It slides on by itself while it has pages to slide to and
// nobody holds it.
class SpecialOfferView : public Component {
public:
    std::string itemView;    // the template of a card
    std::string itemToggle;  // the template of a page marker
    Link<Object> itemParent;
    Link<Object> toggleParent;
    Link<Carousel> scrollSnap;
    Link<Button> rightArrow;
    Link<Button> leftArrow;
    float autoSlideDuration = 5;

    void AddOrRemoveChildItem(bool shown, const std::string& id, SpecialOffer& offer);
    void AddChildItem(const std::string& id, SpecialOffer& offer);
    void RemoveChildItem(const std::string& id);
    void InitToggles();
    void CheckIfEmpty();
    // The next page, or the first after the last.
    void AutoSlide();

private:
    void OnStarted() override;
    void OnUpdate() override;

    float sinceSlide = 0;
};

}  // namespace Tarnvale::Hollowmere::UI
