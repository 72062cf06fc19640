/*
 * Declares a menu that Initialize fills for one offer, making the lines from templates, and that
 * its close button shuts.
 */
#pragma once

#include "engine/ui/Button.h"
#include "game/features/specialoffers/SpecialOffer.h"
#include "game/features/specialoffers/views/SpecialOfferItemView.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// What an offer grants, line by line.
class SpecialOfferFeedbackMenu : public Menu<SpecialOfferFeedbackMenu> {
public:
    Link<Object> itemContent;
    SpecialOfferContentLines lines;
    Link<Button> closeButton;

    // Reads the offer during the call and keeps no reference to it.
    void Initialize(const SpecialOffer& offer);

private:
    void RegisterInstance() override;
};

}  // namespace Tarnvale::Hollowmere::UI
