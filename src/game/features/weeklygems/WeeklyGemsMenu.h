#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/features/sides/SideFeatureView.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Tools::IAP {
class StoreItem;
}

namespace Tarnvale::Hollowmere::UI {

class WeeklyGemsView : public Component {
public:
    Link<Button> closeButton;
    Link<Text> priceText;
    Link<Button> buyButton;
    Link<Text> dailyGemsText;
    Link<Text> daysLeftText;
    Link<Object> daysRemaining;
    Link<Object> daysCount;

    void Construct(const Tools::IAP::StoreItem& item);
    void UpdateText();

private:
    void OnEnabled() override;
};

// Sells the weekly gems pass, and tells how many of its days are left.
class WeeklyGemsMenu : public Menu<WeeklyGemsMenu> {
public:
    Link<WeeklyGemsView> view;
    std::string weeklyGemsStoreId;
    Ref<const Tools::IAP::StoreItem> weeklyGemsStoreItem;

    void BuyStoreItem();
    void OnBuySuccess() {}
    void OnBuyFailed();

private:
    void OnEnabled() override;
    void OnStarted() override;
};

class WeeklyGemsClaimView : public Component {
public:
    Link<Object> content;
    Link<Text> gemsText;
    Link<Text> daysText;
    Link<Button> claimButton;

    void Construct();
};

// The day's gems of the pass, once a calendar day.
class WeeklyGemsClaimMenu : public Menu<WeeklyGemsClaimMenu> {
public:
    Link<WeeklyGemsClaimView> view;

    void ClaimReward();
    void OnBackPressed() override { ClaimReward(); }

private:
    void OnEnabled() override;
};

// The pass's side button, with the days left while it runs.
class WeeklyGemsSideUI : public SideFeatureView {
public:
    Link<Object> timer;
    Link<Text> timerText;
    std::string weeklyGemsTutorial;

    void OpenMenu();
    void CheckTimer();
    void CheckNotification();
    void OnUnlock(bool unlocked) { content->SetActive(unlocked); }

private:
    void OnEnabled() override;
    void OnStarted() override;
};

}  // namespace Tarnvale::Hollowmere::UI
