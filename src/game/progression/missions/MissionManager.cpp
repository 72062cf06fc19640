/*
 * Runs a mission from its start to its payment. RunMission clears the previous one, builds the
 * target object, and ties its progress to the saved state and to the shared events. A met goal
 * only raises onMissionCompleted; the payment waits for ClaimMissionReward, which sets the flags,
 * pays, starts a tutorial and records the mission before it tears it down. The watching scope
 * holds the subscriptions to the running target, so ending it silences them together.
 */
#include "game/progression/missions/MissionManager.h"

#include <algorithm>

#include "game/core/conditions/TargetConstructor.h"
#include "game/core/events/GameEvents.h"
#include "game/core/wallet/Inventory.h"
#include "game/hud/MainMenuHUD.h"
#include "game/hud/TopUIMenu.h"
#include "game/progression/missions/MissionManagerState.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/root/Configurations.h"
#include "game/tutorials/TutorialManager.h"
#include "game/ui/effects/HUDParticle.h"

namespace Tarnvale::Hollowmere {

namespace {

void SetOrRaise(GameEventBase& asset) {
    // A flag is a GameEventBase too, but it is set to true; any other asset is raised.
    if (auto* flag = dynamic_cast<BoolVariable*>(&asset)) return flag->Set(true);
    asset.Raise();
}

}  // namespace

void MissionManager::Construct(AppState& appState) {
    state = appState.mission;
}

void MissionManager::RunMission(const MissionConfig& config, bool load) {
    EndMission();
    currentMission = CreateMission(config, load);

    const Target& target = *currentMission->target;
    // CreateMission has begun the watching scope, and Current() puts these subscriptions into the
    // same one, so they end with the mission.
    target.progress.Subscribe(watching.Current(), [this] { onMissionProgressed->Raise(); });
    target.isCompleted.Subscribe(watching.Current(), [this] { CheckMissionCompleted(); });
    UI::MainMenuHUD::Instance().topUI->topUIView->ShowMissionProgress(config.Description());
}

Mission MissionManager::CreateMission(const MissionConfig& config, bool load) {
    const Ref<Target> target = TargetConstructor::Create(config.target, config.passFTUE);
    target->GetObject().SetParent(GetObject());
    if (load) {
        // The saved progress is restored before the subscription below, which writes back to the
        // same field.
        target->progress.Set(state->activeMissionProgress.Value());
    } else {
        state->SetMission(&config);
    }
    target->progress.Subscribe(watching.Begin(target->UntilDestroyed()),
                               [this](double progress) { state->activeMissionProgress.Set(progress); });
    // Only the address is kept, so the config has to outlive the mission.
    return {target, &config};
}

void MissionManager::EndMission() {
    watching.End();
    if (currentMission) currentMission->target->GetObject().Destroy();
    currentMission.reset();
    missionStarted.Set(false);
}

void MissionManager::LoadCurrentMission() {
    if (currentMission) return;
    const auto& availableMissions = Configurations::GetArray<MissionConfig>();
    const auto saved = std::ranges::find(availableMissions, state->activeMission.Value(), &MissionConfig::name);
    // A saved name that no config has starts nothing.
    if (saved != availableMissions.end()) RunMission(*saved, true);
}

void MissionManager::CheckMissionCompleted() {
    // A goal met before the top bar has set missionStarted raises nothing here.
    if (missionStarted.Value() && currentMission->target->isCompleted.Value()) onMissionCompleted->Raise();
}

bool MissionManager::CanClaim() const {
    return currentMission && currentMission->target && currentMission->target->isCompleted.Value();
}

void MissionManager::ClaimMissionReward() {
    if (!currentMission) return Log::Error("There is no active mission.");
    if (!currentMission->target->isCompleted.Value()) return Log::Error("This mission is not yet completed!");

    // The reward itself may move the condition on, which is no news any more.
    watching.End();
    const MissionConfig& config = *currentMission->config;
    for (const std::string& name : config.onComplete) SetOrRaise(SharedAssets::Get<GameEventBase>(name));
    Pay(config.reward);
    if (!config.nextTutorial.empty()) Blackboard::TutorialManager().ShowTutorial(config.nextTutorial, true);
    state->CompleteMission(config);
    // Listeners still find currentMission set, while the state has already dropped the active
    // mission.
    GameEvents::Get().OnMissionCompleted.Emit();
    EndMission();
}

// Gives only gems and coins; a reward of another type adds nothing to the inventory.
void MissionManager::Pay(const Reward& reward) {
    if (reward.rewardType == RewardType::Gems) {
        RewardGem(reward.rewardValueAmount);
    } else if (reward.rewardType == RewardType::Coins) {
        RewardCoin(reward.rewardValueAmount);
        UI::HUDParticle::Instance().SpawnCoin();
    }
}

void MissionManager::RewardCoin(double amount) {
    Blackboard::Inventory().Give(TransactionType::Coins, amount);
}

void MissionManager::RewardGem(double amount) {
    Blackboard::Inventory().Give(TransactionType::Gems, amount);
}

}  // namespace Tarnvale::Hollowmere
