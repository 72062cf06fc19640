#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/dialog/ServiceDialog.h"
#include "platform/store/Store.h"

namespace Tarnvale::Platform {

// Where the player agrees to a purchase, or declines it. It says plainly that no money is charged.
class StoreSheet : public ServiceDialog {
public:
    Link<Text> titleText;
    Link<Text> priceText;
    Link<Image> picture;

    void Show(const StoreOffer& offer);
};

// Stands in for a phone's store: every purchase is the `StoreSheet`, and nothing is charged. It has no price texts of
// its own, so the game shows its catalogue's.
class SheetStore : public Store {
public:
    std::vector<StoreProduct> Products(const std::vector<std::string>& productIds) const override;
    void Purchase(const StoreOffer& offer, Answer answer) override;
    bool IsPurchasing() const override { return sheet && sheet->IsOpen(); }

private:
    Ref<StoreSheet> sheet;
};

}  // namespace Tarnvale::Platform
