#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class NotificationView : public Component {
public:
    Link<Text> messageText;
    Link<Button> okayButton;
};

// A message with one button. The back key does what the button does.
class NotificationMenu : public Menu<NotificationMenu> {
public:
    Link<NotificationView> view;

    static NotificationMenu& Open(std::string_view message, std::function<void()> callback);

    void OnBackPressed() override;

private:
    void OnEnabled() override;

    std::function<void()> callback;
};

}  // namespace Tarnvale::Hollowmere::UI
