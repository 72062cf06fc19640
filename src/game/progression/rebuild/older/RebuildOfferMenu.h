/*
 * Holds the links to the rebuild screen's texts, button and caption, which one call fills from a
 * Rebuild.
 */
#pragma once

#include "engine/ui/Button.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/story/dialogue/DialogCaptionView.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// The figures of the older rebuild screen.
class RebuildOfferView : public Component {
public:
    Link<Text> currentHeirloomText, bonusPerHeirloomText, totalBonusProfitText, heirloomToReceiveText;
    Link<Button> confirmButton;
    // Says why confirmButton is disabled; hidden when a rebuild is possible.
    Link<DialogCaptionView> dialogTop;

    void Initialize(const Rebuild& rebuild);
};

class RebuildOfferMenu : public Menu<RebuildOfferMenu> {};

}  // namespace Tarnvale::Hollowmere::UI
