/*
 * Gives each kind of payout its own line component, which writes the amount into itemText. The
 * derived types that take an item add an overload of Initiate, and their using-declarations keep
 * the base's quantity version from being hidden by it.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/catalogue/IAPItems.h"

namespace Tarnvale::Hollowmere::UI {

// One line of an offer card: what one payout of the offer grants.
class BaseSpecialOfferItemContent : public Component {
public:
    Link<Image> itemIcon;
    Link<Text> itemText;

    virtual void Initiate(double quantity);
};

class GemsContent : public BaseSpecialOfferItemContent {
public:
    void Initiate(double quantity) override;
};

class TimewarpContent : public BaseSpecialOfferItemContent {
public:
    using BaseSpecialOfferItemContent::Initiate;
    // In whole days.
    void Initiate(const TimeWarp& item);
};

class PermanentMultiplierContent : public BaseSpecialOfferItemContent {
public:
    using BaseSpecialOfferItemContent::Initiate;
    // A multiplier of 2 reads X3, as the profit without the item counts too.
    void Initiate(const PermanentMultiplier& item);
};

class SkipAdsTicketContent : public BaseSpecialOfferItemContent {
public:
    using BaseSpecialOfferItemContent::Initiate;
    void Initiate(const AdsSkipTicket& item);
};

}  // namespace Tarnvale::Hollowmere::UI
