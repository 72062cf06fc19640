#pragma once

#include <array>
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/economy/upgrades/lists/BaseUpgradeCollectionItemView.h"

namespace Tarnvale::Hollowmere::UI {

// The row of a renovation or an heirloom upgrade: its name, its benefit and its price.
class RenovationItemView : public BaseUpgradeCollectionItemView {
public:
    Link<Image> background;
    Link<Image> icon;
    Link<Text> upgradeTitle;
    Link<LocalizedText> upgradeDesc;
    Link<Text> priceText;
    std::array<Color, 2> backgroundColors;  // of the even and the odd rows

    void Initialize(int index) override;

private:
    std::string Title() const;

    Scope disposables;
};

}  // namespace Tarnvale::Hollowmere::UI
