#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere::UI {

// The chapter in the top bar, and how near its end is. A tap opens the list of chapters.
class PlayerLevelView : public Component {
public:
    Link<Object> background;
    Link<Object> mask;
    Link<Text> levelText;
    Link<Text> progressText;
    Link<Image> progressFill;
    Link<Object> notification;
    Link<Button> button;
    Link<Object> progressBar;
    Link<Object> bookmark;
    Color notCompletedColor;
    Color completedColor;
    Color targetColor;

    // Unrolls what lies under the mask.
    void ShowUpSequence();

private:
    void OnEnabled() override;

    void ShowProgress(bool isShown);
    void UpdateLevel();
    void UpdateProgress(double progress);
};

}  // namespace Tarnvale::Hollowmere::UI
