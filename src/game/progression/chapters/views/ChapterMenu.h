#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class ChapterItem;

class ChapterView : public Component {
public:
    // The templates of a chapter's row, and of the row that stands for chapters yet to be written.
    std::string unlockedItem;
    std::string lockedItem;
    Link<Object> content;
    Link<Button> close;
    Link<ScrollView> scrollRect;

private:
    void OnEnabled() override { scrollRect->SetNormalizedPosition(1); }
};

// The list of chapters.
class ChapterMenu : public Menu<ChapterMenu> {
public:
    Link<ChapterView> view;
    std::vector<Ref<ChapterItem>> items;  // of the written chapters, from the first on
    bool canBack = true;

    void CloseMenu() override;

private:
    void RegisterInstance() override;
    void AddRows();
};

}  // namespace Tarnvale::Hollowmere::UI
