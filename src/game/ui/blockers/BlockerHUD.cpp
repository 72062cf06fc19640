/*
 * Shows one blocker by type or hides them all, and switches the back button and map scrolling to
 * match. The stream versions wrap the same two calls and look up the instance only when
 * subscribed.
 */
#include "game/ui/blockers/BlockerHUD.h"

#include "game/ui/map/MapScrollingManager.h"
#include "game/ui/menus/MenuManager.h"

namespace Tarnvale::Hollowmere::UI {

void BlockerHUD::Show(BlockerType type, std::function<void()> callback) {
    BaseBlocker& blocker = *blockers[static_cast<int>(type)];
    blocker.Show(std::move(callback));
    // The callback may have hidden it again, and then nothing would switch the input back on.
    if (blocker.GetObject().IsActive()) AllowInput(false);
}

void BlockerHUD::Hide() {
    // Which blocker is up is not recorded, so each one must accept a hide while it is not shown.
    for (const auto& blocker : blockers) blocker->Hide();
    AllowInput(true);
}

// A blocker that calls back late, such as a fading one, also finishes the stream late.
Stream<> BlockerHUD::ShowAsObservable(BlockerType type) {
    return Stream<>::Create([type](Observer<> observer) { Instance().Show(type, [observer] { observer.Finish(); }); });
}

Stream<> BlockerHUD::HideAsObservable() {
    return Stream<>::Create([](Observer<> observer) {
        Instance().Hide();
        observer.Finish();
    });
}

void BlockerHUD::AllowInput(bool allowed) {
    menuManager->isBackButtonEnabled = allowed;
    if (auto* map = MapScrollingManager::Find()) map->EnableScroll(allowed);
}

}  // namespace Tarnvale::Hollowmere::UI
