#include "game/features/treasureship/LoadedChestSideView.h"

#include "engine/scene/Object.h"
#include "engine/scene/Timers.h"
#include "engine/storage/Preferences.h"
#include "game/core/format/GameUtility.h"
#include "game/features/treasureship/LoadedChestManager.h"
#include "game/features/treasureship/LoadedChestMenu.h"
#include "game/tutorials/scripts/firstuse/FirstUseTutorials.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr char FirstTime[] = "treasurehunt_firsttime";

}  // namespace

void LoadedChestSideView::OnStarted() {
    isFirstTime = Preferences::Current().GetInt(FirstTime, 1) == 1;
    ShowBadge();
}

void LoadedChestSideView::OnEnabled() {
    LoadedChestManager& manager = LoadedChestManager::Instance();
    // A voyage that has just begun shows its time at once.
    manager.timerActive.Subscribe(UntilDisabled(), [this](bool active) {
        UpdateTimer();
        timer->SetActive(active);
    });
    manager.isClaimable.Subscribe(UntilDisabled(), [this] { ShowBadge(); });
    Every(UntilDisabled(), 1, [this] { UpdateTimer(); });
    OnTap(UntilDisabled(), [this] { OpenMenu(); });
    unlockTreasureHunt->AddListener(UntilDisabled(), {this, &LoadedChestSideView::OnUnlock});
}

void LoadedChestSideView::ShowBadge() {
    notif->SetActive(isFirstTime || LoadedChestManager::Instance().isClaimable.Value());
}

void LoadedChestSideView::UpdateTimer() {
    timerText->SetText(GameUtility::ToDynamicTimeString(LoadedChestManager::Instance().SecondsLeft()));
}

void LoadedChestSideView::OnUnlock(bool unlocked) {
    content->SetActive(unlocked);
}

// The first-time badge goes at the first tap whatever the tutorial's record says, which on a second device or after
// a restore may be completed already.
void LoadedChestSideView::OpenMenu() {
    if (isFirstTime) {
        isFirstTime = false;
        Preferences::Current().SetInt(FirstTime, 0);
        ShowBadge();
    }
    if (FirstUseTutorial::Starts(loadedChestTutorial)) return;
    if (!LoadedChestMenu::IsOpen()) LoadedChestMenu::Open();
}

void LoadedChestBerthView::OnEnabled() {
    wasSailing.reset();
    LoadedChestManager::Instance().timerActive.Subscribe(UntilDisabled(), [this](bool sailing) { Follow(sailing); });
    voyage->OnComplete().Subscribe(UntilDisabled(), [this] { ship->SetActive(false); });
}

// Only a change seen on the map sails; a ship that was away when the map opened stays away.
void LoadedChestBerthView::Follow(bool sailing) {
    const bool changed = wasSailing && *wasSailing != sailing;
    wasSailing = sailing;
    if (!sailing) {
        voyage->Pause();
        voyage->GetObject().position = voyage->PointAt(0);
        voyage->GetObject().rotation = 0;
        ship->SetActive(true);
        return;
    }
    ship->SetActive(changed);
    if (changed) voyage->Restart();
}

}  // namespace Tarnvale::Hollowmere::UI
