#pragma once

#include <functional>
#include <string_view>

#include "engine/reactive/Reactive.h"
#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere::UI {

// The frame of the main screen, as the menus and managers below the HUD see it. The HUD's `MainMenuHUD` is the one
// there is: it opens the menus of every folder, so they reach it through this rather than include it.
class MainScreen : public ComponentSingleton<MainScreen, WhenMissing::Throw> {
public:
    // True once the main screen has finished starting.
    virtual const Reactive<bool>& isReady() const = 0;
    // Back to the home tab, which closes the open panel.
    virtual void ClearHUD() = 0;
    // The top bar's word on the mission under way.
    virtual void ShowMissionProgress(std::string_view missionText) = 0;
    // The camera's pan over the kingdom, then the callback.
    virtual void AnimateIntro(std::function<void()> callback) = 0;
};

}  // namespace Tarnvale::Hollowmere::UI
