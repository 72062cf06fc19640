#pragma once

#include "engine/ui/Button.h"
#include "game/story/dialogue/DialogCaptionView.h"

namespace Tarnvale::Hollowmere::UI {

// Two captions that advise against a rebuild which would not double the profit.
class RebuildWarningView : public Component {
public:
    Link<DialogCaptionView> dialogTop, dialogMid;
    Link<Button> continueButton;
    bool isWarningShown = false;

    void Initialize();
    // The callback runs once the player has tapped both away.
    void Show(std::function<void()> callback);

private:
    void Say(std::string_view titleTerm, std::string_view descriptionTerm, std::function<void()> onTapped);

    Scope listening;
};

}  // namespace Tarnvale::Hollowmere::UI
