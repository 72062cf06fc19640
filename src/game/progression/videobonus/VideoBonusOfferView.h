#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/videobonus/VideoBonusOfferButtonView.h"

namespace Tarnvale::Hollowmere {
class VideoBonus;
}

namespace Tarnvale::Hollowmere::UI {

// The video bonus's tier and the time that it has left.
class VideoBonusOfferView : public Component {
public:
    Link<Text> timeText;
    Link<Image> progressBar;
    Link<Button> closeButton;
    std::vector<Ref<Object>> segments;  // one lights up for each tier reached
    Link<Object> activeFlavor;
    Link<Object> inactiveFlavor;
    Link<VideoBonusOfferButtonView> buttonView;

    Button& watchButton() const { return *buttonView->watchButton; }

    // Follows the bonus until disabled.
    void Construct(VideoBonus& videoBonus);

private:
    void Initialize();
    void Refresh();
    VideoBonusOfferButtonState ButtonState() const;

    Ref<VideoBonus> videoBonus;
};

}  // namespace Tarnvale::Hollowmere::UI
