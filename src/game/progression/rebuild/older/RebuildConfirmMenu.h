#pragma once

#include "engine/ui/Button.h"
#include "game/progression/rebuild/Rebuild.h"
#include "game/story/dialogue/DialogCaptionView.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// The confirmation that unrolls over the older rebuild screen.
class RebuildConfirmView : public Component {
public:
    Link<Object> blackBg;
    Link<Object> mask;
    Link<Text> profitIncreaseText, newHeirloomText;
    Link<Button> rebuildButton, rebuildWithGemButton, cancelButton;
    Link<Button> showTutorial;              // opens the rebuild tutorial's panel
    Link<Object> shrinkedPos, expandedPos;  // beside the mask, with its anchor
    Link<DialogCaptionView> dialogTop;
    bool isViewExpanded = false;

    void Initialize(Rebuild& rebuild);
    void SetActiveView(bool active);
    void ExpandConfirmation(bool expand, bool immediately);

private:
    void OnEnabled() override;

    Ref<Rebuild> rebuild;
    Scope fading;
    Scope unrolling;
};

class RebuildConfirmMenu : public Menu<RebuildConfirmMenu> {};

}  // namespace Tarnvale::Hollowmere::UI
