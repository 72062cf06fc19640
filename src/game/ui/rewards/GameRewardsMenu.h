#pragma once

#include "game/ui/menus/Menu.h"
#include "game/ui/rewards/GameRewardsView.h"

namespace Tarnvale::Hollowmere::UI {

// Shows rewards, without granting them, and calls back when it closes.
class GameRewardsMenu : public Menu<GameRewardsMenu> {
public:
    Link<GameRewardsView> view;

    // While it is open, these add their rows, and their callbacks run after those given before, all at the close.
    static GameRewardsMenu& Open(const std::vector<GameReward>& rewards, std::function<void()> callback = {});
    static GameRewardsMenu& Open(const GameReward& reward, std::function<void()> callback = {});

    void CloseMenu() override;

private:
    void OnEnabled() override { view->closeButton->OnClick().Subscribe(UntilDisabled(), Close); }

    // Dropped when the menu manager closes every menu at once, which skips `CloseMenu`.
    std::vector<std::function<void()>> callbacks;
};

}  // namespace Tarnvale::Hollowmere::UI
