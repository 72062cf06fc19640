#include "game/features/tribute/TributeFlagManager.h"

#include <cmath>

#include "game/core/time/TimeManager.h"
#include "game/features/shop/store/ProductGrants.h"
#include "game/features/sides/Interruptions.h"
#include "game/features/tribute/TributeMenus.h"
#include "game/root/Blackboard.h"
#include "game/ui/menus/MenuManager.h"

namespace Tarnvale::Hollowmere {

void TributeFlagManager::RegisterInstance() {
    state = tracker->Construct();
    Tools::IAP::ProductGrants::Register(SUBTYPE_TRIBUTE_FLAG, [] { Instance().Grant(); });
}

const GameParameters::TributeFlag& TributeFlagManager::Config() const {
    return Blackboard::GameParameters().tributeFlag;
}

double TributeFlagManager::SecondsSinceLastClaimed() const {
    return (TimeCheatDetector::CurrentTime() - LastClaimedTime()).TotalSeconds();
}

float TributeFlagManager::SecondsToNextTribute() const {
    return static_cast<float>(std::max(0.0, Config().spawnInterval - SecondsSinceLastClaimed()));
}

bool TributeFlagManager::IsEligibleForNewTribute() const {
    return SecondsSinceLastClaimed() > Config().spawnInterval && state->owned.Value();
}

void TributeFlagManager::OnEnabled() {
    onMenuInitialized->AddListener(UntilDisabled(), PlumeAssets::Callback<>([this] { Initialize(); }));
    state->owned.Subscribe(UntilDisabled(), [this](bool owned) {
        if (owned) unlockTributeFlag->Set(true);
    });
}

// The clock starts afresh at every start and at the grant; what accrued while the game was closed is added to what
// waited, so that a quick restart loses nothing.
void TributeFlagManager::OnStarted() {
    CheckOfflineAccumulationTribute();
    Blackboard::Time().OnTickEverySec().Subscribe(UntilDestroyed(), [this] {
        if (IsEligibleForNewTribute()) AddTribute();
        TryClaimTribute();
    });
    state->owned.Subscribe(UntilDestroyed(),
                           [this] { state->lastClaimedTime.Set(TimeCheatDetector::CurrentTime().ToString()); });
}

void TributeFlagManager::CheckOfflineAccumulationTribute() {
    if (!state->owned.Value()) return;
    const float accrued = std::trunc(static_cast<float>(SecondsSinceLastClaimed()) / Config().spawnInterval);
    const int waiting = AvailableTributes() + static_cast<int>(std::clamp(accrued, 0.0f, 1e6f));
    state->availableTributes.Set(std::clamp(waiting, 0, Config().maxAccumulateTribute));
}

void TributeFlagManager::AddTribute() {
    if (AvailableTributes() >= Config().maxAccumulateTribute) return;
    state->availableTributes.Set(AvailableTributes() + 1);
    state->lastClaimedTime.Set(TimeCheatDetector::CurrentTime().ToString());
}

// Without a tribute waiting there is nothing to claim, and the time of the last claim stays.
void TributeFlagManager::ClaimTribute() {
    if (AvailableTributes() <= 0) return;
    state->availableTributes.Set(AvailableTributes() - 1);
    state->lastClaimedTime.Set(TimeCheatDetector::CurrentTime().ToString());
}

// Tried on every idle tick, so a tribute that could not be offered when it came is offered as soon as it can be.
void TributeFlagManager::TryClaimTribute() {
    if (!initialized || AvailableTributes() <= 0) return;
    const UI::MenuManager* menus = UI::MenuManager::Find();
    if (IsScreenTaken() || (menus && menus->hasMenu.Value())) return;
    Log::Info("Claim tribute");
    UI::TributeClaimMenu::Open();
}

}  // namespace Tarnvale::Hollowmere
