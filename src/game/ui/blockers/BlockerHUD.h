#pragma once

#include "engine/base/EnumNames.h"
#include "game/core/singletons/ComponentSingleton.h"
#include "game/ui/blockers/BaseBlocker.h"

namespace Tarnvale::Hollowmere::UI {

class MenuManager;

enum class BlockerType { Invisible, Standard, Fade, Black };
ENUM_NAMES(BlockerType, Invisible, Standard, Fade, Black);

// Keeps the player from interrupting: while a blocker is shown, taps, the map and the back key are switched off.
// Blockers are not counted: one `Hide` hides them all.
class BlockerHUD : public ComponentSingleton<BlockerHUD, WhenMissing::Throw> {
public:
    Link<MenuManager> menuManager;
    std::array<Link<BaseBlocker>, 4> blockers;  // by `BlockerType`

    // The callback runs once the blocker is shown.
    void Show(BlockerType type, std::function<void()> callback = {});
    void Hide();

    // Each acts when it is subscribed, and then emits one value and completes.
    static Stream<> ShowAsObservable(BlockerType type);
    static Stream<> HideAsObservable();

private:
    void AllowInput(bool allowed);
};

}  // namespace Tarnvale::Hollowmere::UI
