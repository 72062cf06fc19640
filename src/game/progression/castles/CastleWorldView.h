/*
 * Links the castle's button on the map to `CastleMenu`; the subscription lasts until the component
 * is destroyed, so disabling it does not end it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "game/economy/districts/views/CastleMenu.h"

namespace Tarnvale::Hollowmere::UI {

// Opens the castle's menu from the map.
class CastleWorldView : public Component {
public:
    Link<Button> castleButton;

    static void OpenMenu() { CastleMenu::Open(); }

private:
    void OnStarted() override {
        castleButton->OnClick().Subscribe(UntilDestroyed(), [] { OpenMenu(); });
    }
};

}  // namespace Tarnvale::Hollowmere::UI
