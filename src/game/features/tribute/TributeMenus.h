#pragma once

#include "engine/audio/SoundName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/sides/SideFeatureView.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Tools::IAP {
class StoreItem;
}

namespace Tarnvale::Hollowmere::UI {

class TributeFlagView : public Component {
public:
    Link<Text> intervalText;
    Link<Text> durationText;
    Link<Text> timerText;
    Link<Text> timerIntervalText;
    Link<Text> buyInfoText;
    Link<Text> nextVisitText;
    Link<Text> priceText;
    Link<Image> progressFill;
    Link<Object> progressBar;
    Link<Object> button;
    Link<Button> buyButton;
    Link<Button> closeButton;
};

// Sells the tribute flag, and once it flies, shows the time to the next tribute.
class TributeFlagMenu : public Menu<TributeFlagMenu> {
public:
    Link<TributeFlagView> view;
    std::string storeItemId;
    Ref<const Tools::IAP::StoreItem> item;

    void TryBuy();
    void OnBuySuccess();
    void OnBuyFailed();
    void UpdateTimer();
    void UpdateFill();
    void OnOwnedChanged(bool owned);

private:
    void OnEnabled() override;
    void OnStarted() override;
};

class TributeClaimView : public Component {
public:
    Link<Object> content;
    Link<Image> characterPortrait;
    std::vector<Sprite> availablePortrait;
    Link<Text> descText;
    std::vector<std::string> availableDesc;  // terms
    Link<Text> titleText;
    std::vector<std::string> availableKingdomName;  // terms
    Link<Text> rewardText;
    Link<Button> claimButton;

    void RandomizePortrait();
    void RandomizeDesc();
    void RandomizeTitle();
};

// A neighbour's tribute: an hour's income, paid by the claim button or the back key.
class TributeClaimMenu : public Menu<TributeClaimMenu> {
public:
    Link<TributeClaimView> view;
    double reward = 0;

    void OnClaim();
    void OnBackPressed() override { OnClaim(); }

private:
    void OnEnabled() override;

    bool claimed = false;  // in this opening
};

// The flag's side button: a shine while it is for sale, the time to the next tribute once it flies.
class TributeFlagSideView : public SideFeatureView {
public:
    Link<BoolVariable> unlockTributeFlag;
    Link<Text> timerText;
    Link<Object> shiny;
    Link<Object> timer;

    void CheckNotification();
    void UpdateTimer();
    void OnButtonClick();
    void OnUnlock(bool unlocked) { content->SetActive(unlocked); }
    void OnOwnedChanged(bool owned);

private:
    void OnCreated() override { CheckNotification(); }
    void OnEnabled() override;
    void OnStarted() override;

    Scope growing;
};

// The flag by the castle, flying while it is owned.
class TributeFlagWorldView : public Component {
public:
    Link<Object> content;
    SoundName sfx;

    void CheckOwned(bool owned);

private:
    void OnEnabled() override;
};

}  // namespace Tarnvale::Hollowmere::UI
