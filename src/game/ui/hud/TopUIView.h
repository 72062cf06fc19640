/*
 * Declares the component that pairs displays of the top bar with unlock flags.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/variables/SharedAssets.h"

namespace Tarnvale::Hollowmere::UI {

// The top bar. Each of its displays appears with its flag.
class TopUIView : public Component {
public:
    Link<Object> coinsObject;
    Link<Object> gemsObject;
    Link<Object> playerLevelView;
    Link<Text> gemsView;
    Link<Button> settingButton;
    Link<Button> buyGemButton;

    Link<BoolVariable> isCoinsUnlocked;
    Link<BoolVariable> isGemsUnlocked;
    Link<BoolVariable> isSettingsUnlocked;
    Link<BoolVariable> isProgressionUnlocked;

    // The flags must be linked by then, since it attaches a listener to each.
    void Initialize();

private:
    void OnGemsUnlocked(bool unlocked);

    // Bounds the gem text's subscription to the inventory, from an unlock to the next lock.
    Scope countingGems;
};

}  // namespace Tarnvale::Hollowmere::UI
