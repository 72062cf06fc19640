#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/rewards/GameReward.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// One reward of the ship's list, in the order in which adverts load them.
class LoadedChestItemView : public Component {
public:
    Link<Image> icon;
    Link<Text> numberText;
    Link<Text> itemText;
    Response<> onReset;
    Response<> onLocked;
    Response<> onWait;
    Response<> onComplete;

    void Set(const GameReward& reward, int index);
    void Lock();
    void Wait();
    void Complete();
};

// A treasure on the ship's deck, one for each reward that can be loaded.
class TreasureItemView : public Component {
public:
    Link<Image> image;

    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
    // Drops onto the deck.
    void PlayAnimation();

private:
    std::optional<float> restY;
    Scope dropping;
};

// The ship: what it can carry, what is loaded, and the time left of its voyage.
class LoadedChestMenu : public Menu<LoadedChestMenu> {
public:
    std::string itemView;  // the template of a row
    Link<Object> itemContent;
    Link<Text> timerText;
    Link<Object> beforeWatch;
    Link<Object> afterWatch;
    Link<Object> addTreasures;
    Link<Object> maximumText;
    Link<Button> watchButton;
    Link<Button> claimButton;
    Link<Button> closeButton;
    Link<Particles> trail;
    Link<Particles> wind;
    Link<Image> water;
    Sprite waterFlow;
    Sprite waterNoFlow;
    Link<Animator> shipAnimator;
    std::vector<Ref<TreasureItemView>> treasuresView;
    std::vector<Ref<LoadedChestItemView>> items;
    bool justAddReward = false;

    void InitiateItem();
    void UpdateTimer();
    void OnTimerChanged(bool active);
    void OnClaimableChanged(bool claimable);
    void OnTotalWatchChanged(int loaded);
    void AddReward();
    void ClaimReward();

private:
    void RegisterInstance() override { InitiateItem(); }
    void OnEnabled() override;
};

// One line of what the ship brought in.
class LoadedChestFeedbackItem : public Component {};

class LoadedChestGemsItem : public LoadedChestFeedbackItem {
public:
    Link<Text> gemsText;
    void Set(double amount);
};

class LoadedChestTimewarpItem : public LoadedChestFeedbackItem {
public:
    Link<Image> icon;
    void Set(const GameReward& reward);
};

// The ship comes in: half a second later it closes and the cargo is paid.
class LoadedChestFeedbackMenu : public Menu<LoadedChestFeedbackMenu> {
public:
    std::string gemsItem;
    std::string timewarpItem;
    Link<Object> content;

    void ClaimReward();
    // Lists the cargo, then claims it.
    void InitiateItem();

private:
    // At every opening, so that a ship can be collected again in the same run.
    void OnEnabled() override;

    Scope claiming;
};

}  // namespace Tarnvale::Hollowmere::UI
