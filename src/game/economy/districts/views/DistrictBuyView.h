/*
 * Holds the widgets of a purchase offer and the district it is for. After Initialize the offer
 * updates itself from the district, and enabling it again refreshes the button and its animation.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/economy/districts/District.h"

namespace Tarnvale::Hollowmere::UI {

// The offer to build a district that is not bought yet.
class DistrictBuyView : public Component {
public:
    Link<Button> buyButton;
    Link<Text> priceText;
    Link<Image> icon;
    Link<LocalizedText> districtName;
    Link<Animator> anim;
    // Has to be set before Initialize, which reads it.
    Ref<District> district;

    void Initialize();

private:
    void OnEnabled() override;
    void UpdatePrice(double price);
    void OnCanBuyDistrictChanged(bool canBuy);

    bool initialized = false;
};

}  // namespace Tarnvale::Hollowmere::UI
