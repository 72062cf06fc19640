#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere {
class PlayerLevel;
}

namespace Tarnvale::Hollowmere::UI {

// One row of the chapter list: completed, current or still ahead.
class ChapterItem : public Component {
public:
    Link<Object> container;
    Link<Text> chapterText;
    Link<Text> chapterProgressText;
    Link<Text> chapterTitle;
    Link<Text> chapterDesc;
    Link<Image> icon;
    Color brown;
    Color white;

    Link<Object> completedMark;

    // Of the current chapter.
    Link<Object> banner;
    Link<Object> progressBar;
    Link<Text> targetText;
    Link<Image> targetFill;
    Link<Button> button;
    Link<Object> claimButton;  // the button's place, for a tutorial to lift

    // Of a chapter still ahead.
    Link<Object> target;
    Link<Object> locked;
    Link<Text> infoText;

    void Initialize(int chapter);

private:
    void UpdateInfo(int level);
    void UpdateButton(bool canLevelUp);
    void UpdateProgress();
    void ButtonClick();

    int index = 0;
    bool showProgress = false;
    Ref<PlayerLevel> playerLevel;
};

}  // namespace Tarnvale::Hollowmere::UI
