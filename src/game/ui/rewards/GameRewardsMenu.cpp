#include "game/ui/rewards/GameRewardsMenu.h"

#include <utility>

namespace Tarnvale::Hollowmere::UI {

GameRewardsMenu& GameRewardsMenu::Open(const std::vector<GameReward>& rewards, std::function<void()> callback) {
    if (!IsOpen()) {
        Menu::Open().view->Clear();
        Instance()->callbacks.clear();
    }
    GameRewardsMenu& menu = *Instance();
    // A second reward must not take away the first one's follow-up, such as a raid's rating prompt.
    if (callback) menu.callbacks.push_back(std::move(callback));
    menu.view->Spawn(rewards);
    return menu;
}

GameRewardsMenu& GameRewardsMenu::Open(const GameReward& reward, std::function<void()> callback) {
    return Open(std::vector{reward}, std::move(callback));
}

void GameRewardsMenu::CloseMenu() {
    // Taken first: whoever hears of the close may open the popup again.
    const auto closed = std::exchange(callbacks, {});
    Menu::CloseMenu();
    for (const auto& each : closed) each();
}

}  // namespace Tarnvale::Hollowmere::UI
