#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere::UI {

// The way to the next chapter, as a slider.
class PlayerGoalView : public Component {
public:
    Link<Slider> slider;
    Ref<Text> progressText;

    void Initialize();

private:
    void OnPlayerLevelFracChanged(double progress);
    void SetMax() { Show(1, "MAX"); }
    void Show(double progress, std::string_view text);
};

}  // namespace Tarnvale::Hollowmere::UI
