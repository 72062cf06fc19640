#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/wallet/Inventory.h"
#include "game/economy/districts/District.h"
#include "game/economy/upgrades/UpgradeConfig.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere::UI {

class DistrictView;

// The mayor's portrait on a district's card. A tap opens the bubble in which the mayor is hired.
class DistrictItemMayorView : public Component {
public:
    Link<BoolVariable> unlockMayorBuy;
    Link<Button> mayorButton;
    Link<Image> mayorPortrait;
    Link<Text> mayorPrice;
    Link<Object> cardTransform;
    Link<Object> notification;
    Link<Object> mayorBuy;
    Link<Button> mayorBuyButton;
    float showDuration = 5;
    bool autoHide = true;

    void Construct(District& district, int districtIndex, DistrictView& view);
    void Initialize();

    // Opens the bubble, or closes it.
    void MayorClicked();
    // Turns the card edge-on and back, with the current portrait.
    void RotateSequence();

private:
    void OnEnabled() override;
    void OnUnlockMayorBuyChanged(bool unlocked);
    void OnManagerChanged() { ChangePortrait(); }
    void OnCoinsChanged() { UpdateNotificationState(); }
    void UpdateNotificationState();
    void UpdatePurchasedState();
    void MayorBuySequence();
    void AutoHide() { MayorClicked(); }
    void ListenForTapAnywhere();
    void TapAnywhereToClose();
    void BuySequence();
    void AnimateMayor();
    void ChangePortrait();

    Ref<District> district;
    Ref<DistrictView> view;
    Ref<Inventory> inventory;
    const UpgradeConfig* upgrade = nullptr;
    int districtIndex = 0;
    bool isPurchased = false;
    bool isActive = false;
    Scope bubbleState;  // all that goes on until the bubble next opens or closes
};

}  // namespace Tarnvale::Hollowmere::UI
