#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// The advisor's word in a popup, with one button to go on.
class TutorialGuyMenu : public Menu<TutorialGuyMenu> {
public:
    Link<Text> title;
    Link<Text> description;
    Link<Button> okayButton;
    std::function<void()> callback;  // may be empty

    // Replaces what an open one says.
    static TutorialGuyMenu& Open(std::string_view title, std::string_view description, std::function<void()> callback);

    // The okay button does the same.
    void OnBackPressed() override;

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
