/*
 * Directs the main screen's camera moves: the opening, a castle's unlocking and the visits to
 * districts that have just received a mayor. The opening runs once, when the offline coins first
 * turn inactive, and ends by announcing that the menu is ready. For the visits, opening the
 * upgrade panel starts watching the districts without a mayor, and closing it takes the collected
 * indices and either refreshes those buildings at once or tours them one by one.
 */
#include "game/tutorials/sequences/MainMenuCinematic.h"

#include <algorithm>
#include <utility>

#include "game/economy/districts/DistrictManager.h"
#include "game/economy/districts/views/DistrictHUD.h"
#include "game/economy/upgrades/menus/UpgradeMenu.h"
#include "game/progression/castles/CastleView.h"
#include "game/progression/castles/NewCastleInfoMenu.h"
#include "game/progression/castles/NewCastleRewardMenu.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/root/Blackboard.h"
#include "game/tutorials/TutorialManager.h"
#include "game/ui/blockers/BlockerHUD.h"
#include "game/ui/map/MapScrollingManager.h"

namespace Tarnvale::Hollowmere::UI {

void MainMenuCinematic::Initialize() {
    offlineCoinActive->AddListener(UntilDestroyed(), {this, &MainMenuCinematic::OnOfflineCoinChanged});
    UpgradeMenu::OnOpen().Subscribe(UntilDisabled(), [this] { OnUpgradeMenuOpen(); });
    UpgradeMenu::OnClosed().Subscribe(UntilDisabled(), [this] { OnUpgradeMenuClosed(); });
}

void MainMenuCinematic::AnimateIntro(std::function<void()> callback) {
    // Each stage starts after the one before, so the callback runs when the map has reached the
    // castle and the blocker is hidden again.
    BlockerHUD::ShowAsObservable(BlockerType::Invisible)
        .Then([] { return MapScrollingManager::Instance().CenterToCastleStream(true); })
        .Then(BlockerHUD::HideAsObservable)
        .Subscribe(UntilDestroyed(), [callback = std::move(callback)] {
            if (callback) callback();
        });
}

void MainMenuCinematic::AnimateCastleUnlock(const CastleReward& reward) {
    NewCastleInfoMenu::OpenMenu()
        .Then([] { return BlockerHUD::ShowAsObservable(BlockerType::Invisible); })
        .Then([] { return MapScrollingManager::Instance().CenterToCastleStream(false); })
        .Then([this, reward] { return castleView->Change(reward); })
        .Then(BlockerHUD::HideAsObservable)
        .Then([reward] { return NewCastleRewardMenu::OpenMenu(reward); })
        .Subscribe(UntilDestroyed(), [] { Log::Info("JOBS DONE"); });
}

void MainMenuCinematic::OnOfflineCoinChanged(bool isActive) {
    if (!isActive) InitializeView();
}

void MainMenuCinematic::InitializeView() {
    // The exchange marks the view as opened before anything else, so later changes of the offline
    // coins do nothing here.
    if (std::exchange(hasOpened, true)) return;
    // With the intro completed, readiness is announced after the camera move; otherwise the intro
    // tutorial is shown and readiness follows at once.
    if (isIntroCompleted->Value()) return AnimateIntro([this] { AnnounceReady(); });

    MapScrollingManager::Instance().ScrollToBottom();
    Blackboard::TutorialManager().ShowTutorial(tutorialIntro, true);
    AnnounceReady();
}

void MainMenuCinematic::AnnounceReady() {
    // The flag is set before the event is raised, so a listener that reads it finds it true.
    isInitialized.Set(true);
    onMenuInitialized->Raise();
}

void MainMenuCinematic::OnUpgradeMenuOpen() {
    districtJustAutomated.clear();
    const Lifetime untilClosed = districtDisposables.Begin(UntilDisabled());
    const auto& districts = Blackboard::DistrictManager().districts;
    for (int index = 0; index < std::ssize(districts); ++index) {
        const District& district = *districts[index];
        // Districts that already have a mayor are left out, so the list holds just those that gain
        // one while the panel is open.
        if (!district.isPurchased.Value() || district.hasManager().Value()) continue;
        district.hasManager().Subscribe(untilClosed, [this, index](bool hasMayor) {
            if (hasMayor) districtJustAutomated.push_back(index);
        });
    }
}

void MainMenuCinematic::OnUpgradeMenuClosed() {
    // Ends the watching before the list is taken, so nothing is added to it afterwards.
    districtDisposables.End();
    std::vector<int> automated = std::exchange(districtJustAutomated, {});
    if (automated.empty()) return;
    // Outside the first-time experience no camera move is made and the buildings are refreshed
    // directly.
    if (!Blackboard::PlayerJourney().IsFTUE()) {
        for (int index : automated) InitializeBuilding(index);
        return;
    }
    // Mayors are recorded in the order they were hired: hired at 4 and then 1, the tour still
    // visits 1 before 4.
    std::sort(automated.begin(), automated.end());
    districtQueue.assign(automated.begin(), automated.end());
    StartRoutine(UntilDisabled(), AnimateDistrictJustAutomated(0));
}

// Handles one district and starts itself again on arrival, until the queue is empty. Two districts
// give a travel of 1 second, a stay of 0.5 and another travel of 1; the first call passes 0 so the
// tour starts without a wait.
Routine MainMenuCinematic::AnimateDistrictJustAutomated(float delay) {
    constexpr float TravelSeconds = 1;
    constexpr float StaySeconds = 0.5f;
    if (districtQueue.empty()) co_return;
    const int index = districtQueue.front();
    districtQueue.pop_front();

    BlockerHUD::Instance().Show(BlockerType::Invisible);
    co_await Seconds{delay};
    MapScrollingManager::Instance().CenterToDistrict(index, TravelSeconds, [this, index] {
        InitializeBuilding(index);
        StartRoutine(UntilDisabled(), AnimateDistrictJustAutomated(StaySeconds));
    });
}

// The index comes from the DistrictManager's list and is used on the HUD's table, so both must
// keep the same order.
void MainMenuCinematic::InitializeBuilding(int idx) {
    DistrictBuildingView& building = *DistrictHUD::Instance().table->items.at(idx)->building;
    building.InitializeBuildingView();
    building.PlayAutomateFx();
}

}  // namespace Tarnvale::Hollowmere::UI
