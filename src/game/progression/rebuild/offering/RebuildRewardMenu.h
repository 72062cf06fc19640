#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class RebuildRewardView : public Component {
public:
    Link<Button> confirmButton;
    Link<Text> heirloomText, totalBonusProfitText;

    void Initialize(const Rebuild& rebuild, double heirloomToReceive, bool withBonus);
};

// Shows what an offering has brought. The heirlooms are in the wallet already.
class RebuildRewardMenu : public Menu<RebuildRewardMenu> {
public:
    Link<RebuildRewardView> view;

    // The amount is that without the advert's bonus.
    static RebuildRewardMenu& Open(double heirloomToReceive, bool withBonus);

    void OnConfirmClicked() { OnBackPressed(); }
    void OnBackPressed() override;

private:
    void OnEnabled() override;
    void OnFocusChanged(bool hasFocus) override;
};

}  // namespace Tarnvale::Hollowmere::UI
