#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarnvale::Hollowmere::UI {

// The picture, number, title and description of the current chapter, or the story's end after the last.
class ChapterHeading : public Component {
public:
    Link<Image> icon;
    Link<Text> chapterText;
    Link<Text> titleText;
    Link<Text> descriptionText;

    static std::string Title(int chapter);

private:
    void OnEnabled() override;
    void UpdateChapter();
};

}  // namespace Tarnvale::Hollowmere::UI
