#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/CnyRewardData.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// The first look at the lunar-new-year calendar; however it is closed, the calendar follows.
class CnyIntroMenu : public Menu<CnyIntroMenu> {
public:
    Link<Button> button;

    void CloseMenu() override;

private:
    void OnEnabled() override { button->OnClick().Subscribe(UntilDisabled(), Close); }
};

// One day of the lunar-new-year calendar.
class CnyItemView : public Component {
public:
    Link<Object> container;
    Link<Image> background;
    Link<Image> icon;
    Link<Image> smallIcon;
    Link<Text> titleText;
    Link<Text> descText;
    Link<Text> rewardText;
    Link<Button> button;
    Sprite lockedBackground;
    Link<Object> completeIcon;
    Link<Object> rewardCompleteLayer;
    Link<Object> blueActiveBackground;
    Sprite adsSkipIcon;
    Sprite timeIcon;

    void Initialize(const CnyRewardData& data, int day, bool active);
    void Completed();
    void Current();
    void PlayStory();

private:
    void OnEnabled() override {
        button->OnClick().Subscribe(UntilDisabled(), [this] { PlayStory(); });
    }
    // The look that `Completed` and `Current` change, as the template gave it.
    void Reset();

    struct Look {
        Sprite background;
        Color titleColor;
        Color descColor;
        Vec2 containerSize;
        Vec2 containerPosition;
    };
    std::optional<Look> look;
};

class CnyView : public Component {
public:
    Link<Button> closeButton;
    Link<Object> itemsParent;
    std::string itemViewTemplate;  // the template of a day

    void SpawnItems();

private:
    std::vector<Ref<CnyItemView>> items;
};

// The calendar of the lunar new year.
class CnyMenu : public Menu<CnyMenu> {
public:
    Link<CnyView> view;

private:
    // The cells are set up at each opening, since the days move on while the popup is put away.
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
