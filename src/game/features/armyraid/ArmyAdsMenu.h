#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// The raid's fight button on the map.
class ArmyAdsNotificationView : public Component {
public:
    Link<Button> fightButton;
    std::string armyAdsTutorial;  // the template of the first-use tutorial

private:
    void OnEnabled() override;
};

class ArmyAdsView : public Component {
public:
    Link<Text> normalCoinText;
    Link<Text> adsCoinText;
    Link<Text> multiplierText;
    Link<Button> fightButton;
    Link<Button> adsButton;
    Link<Button> closeButton;
};

// Fight the weasels for coins a tap, or after an advert for several times as many.
class ArmyAdsMenu : public Menu<ArmyAdsMenu> {
public:
    Link<ArmyAdsView> view;

    void UpdateUI();
    void OnFightClicked();
    void OnAdsClicked();
    void OnSuccessWatchAds();
    void OnCloseClicked();
    // Leaves the raid on the map, offered still; one that a tutorial offered has no notification to come back to.
    void OnBackPressed() override;

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
