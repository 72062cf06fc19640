/*
 * Keeps the screen awake, and when the main scene starts reports a first open and adjusts the list
 * of completed tutorials to the player's progress. Initialize reads the Blackboard and the
 * AppState, so both have to be ready by then.
 */
#include "game/root/startup/VersionManager.h"

#include <algorithm>

#include "engine/host/Host.h"
#include "engine/storage/Preferences.h"
#include "game/core/unlocks/UnlockablesState.h"
#include "game/economy/districts/District.h"
#include "game/economy/districts/DistrictManager.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/services/analytics/tool/StandardAnalytics.h"
#include "game/tutorials/TutorialState.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr const char* oldVersion[] = {"0.2.1", "0.3.2", "0.3.4", "0.3.5", "0.3.6", "0.4.0", "0.4.1"};

// Version 0.3.2, for example, is looked up under first_open_0.3.2.
bool WasOpenedIn(const std::string& version) {
    return Preferences::Current().GetInt("first_open_" + version) == 1;
}

void ReportFirstOpen() {
    Reactive<double>& firstOpen = Blackboard::PlayerJourney().firstOpen();
    // The value is set to 1 after sending, so a later start with that value does not report again.
    if (firstOpen.Value() >= 1) return;
    Tools::Analytics::StandardAnalytics::Instance().SendFirstOpen();
    firstOpen.Set(1);
}

void UnlockTraderGoods(UnlockablesState& unlockables) {
    Log::Info("Has played tutorial trader previously. Unlocking timewarp and monkey whisper...");
    unlockables.shopTimewarp.Set(true);
    unlockables.shopMonkeyWhisper.Set(true);
    unlockables.unlockWeeklyGems.Set(true);
}

void MigrateTutorials(AppState& appState) {
    std::vector<std::string>& completed = appState.tutorial->completedTutorials;
    const auto isCompleted = [&](const char* id) { return std::ranges::count(completed, id) > 0; };
    // Adds an id only when it is absent, so repeated runs leave no duplicates.
    const auto skip = [&](const char* id) {
        if (!isCompleted(id)) completed.emplace_back(id);
    };

    const bool knowsChapters = isCompleted("Tutorial Chapter");
    if (knowsChapters) skip("Tutorial Second Mayor");
    // Either the chapter tutorial or owning the second district is enough to skip its tutorial.
    if (knowsChapters || Blackboard::DistrictManager().GetDistrictById("district_002").isPurchased.Value()) {
        skip("Tutorial Second District");
    }
    if (isCompleted("Tutorial Trader")) UnlockTraderGoods(*appState.unlockables);
    // Applies only once the player is past the FTUE; a new player keeps this tutorial.
    if (!Blackboard::PlayerJourney().IsFTUE() && !isCompleted("Tutorial Timewarp")) {
        Log::Info("Already offering and not yet tutorial timewarp...skipping tutorial...");
        skip("Tutorial Timewarp");
    }
}

}  // namespace

void VersionManager::Construct() {
    Host::Current().KeepScreenAwake();
}

void VersionManager::Initialize() {
    // A single matching version is enough to leave out both steps below.
    if (std::ranges::any_of(oldVersion, WasOpenedIn)) return;
    ReportFirstOpen();
    MigrateTutorials(AppState::Instance());
}

}  // namespace Tarnvale::Hollowmere
