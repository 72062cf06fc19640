#include "game/ui/rewards/GameRewardsMenu.h"

#include <utility>

namespace Tarnvale::Hollowmere::UI {

GameRewardsMenu& GameRewardsMenu::Open(const std::vector<GameReward>& rewards, std::function<void()> callback) {
    if (!IsOpen()) Menu::Open().view->Clear();
    GameRewardsMenu& menu = *Instance();
    menu.callback = std::move(callback);
    menu.view->Spawn(rewards);
    return menu;
}

GameRewardsMenu& GameRewardsMenu::Open(const GameReward& reward, std::function<void()> callback) {
    return Open(std::vector{reward}, std::move(callback));
}

void GameRewardsMenu::CloseMenu() {
    // Taken first: whoever hears of the close may open the popup again.
    const auto closed = std::exchange(callback, {});
    Menu::CloseMenu();
    if (closed) closed();
}

}  // namespace Tarnvale::Hollowmere::UI
