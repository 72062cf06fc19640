/*
 * Moves the player through the chapters by a level kept in the save state and measured against
 * lifetime revenue. A change of either recomputes the progress and whether the next threshold is
 * met. NextStory turns saving off, plays the chapter's sequence and ends in LevelUp, which turns
 * saving on again, saves and raises the level. Construct has to come before Initialize, which
 * subscribes through the references stored there.
 */
#include "game/progression/chapters/PlayerLevel.h"

#include <algorithm>
#include <limits>

#include "game/core/events/GameEvents.h"
#include "game/core/save/Persistence.h"
#include "game/core/time/TimeManager.h"
#include "game/progression/achievements/AchievementManager.h"
#include "game/progression/chapters/PlayerLevelState.h"
#include "game/progression/chapters/PlayerProgression.h"
#include "game/progression/chapters/views/ChapterTargetMenu.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/root/AppState.h"
#include "game/root/Blackboard.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/tutorials/sequences/Sequence.h"
#include "game/ui/menus/MenuManager.h"

namespace Tarnvale::Hollowmere {
namespace {

const std::vector<PlayerProgression>& Chapters() {
    return PlayerProgressionEditor::Instance().playerProgression;
}

int LastChapter() {
    // Entry 0 is the start, so 11 entries make 10 the last chapter; an empty list gives 0 and not
    // -1.
    return std::max(static_cast<int>(Chapters().size()) - 1, 0);
}

void AnnounceNextTarget() {
    if (UI::MenuManager::Find() && !UI::ChapterTargetMenu::IsOpen()) UI::ChapterTargetMenu::Open();
}

}  // namespace

void PlayerLevel::Construct(AppState& appState, PlayerJourney& playerJourney) {
    this->appState = appState;
    this->playerJourney = playerJourney;
    state = appState.playerLevel;
    // A stored level beyond the end of the chapter list is pulled back, because the level is used
    // as an index below.
    state->level.Set(std::clamp(Level().Value(), 0, LastChapter()));
}

void PlayerLevel::Initialize() {
    // PlayerJourney must have been initialized by now, since its accessors read a state that it
    // sets there.
    playerJourney->lifetimeRevenue().Subscribe(UntilDestroyed(), [this] { UpdateProgress(); });
    Level().Subscribe(UntilDestroyed(), [this] { UpdateProgress(); });
}

const Reactive<int>& PlayerLevel::Level() const {
    return state->level;
}

int PlayerLevel::CurrentChapter() const {
    return std::min(Level().Value() + 1, LastChapter());
}

bool PlayerLevel::IsMax() const {
    return Level().Value() >= LastChapter();
}

double PlayerLevel::LifetimeRevenueCurrentLevel() const {
    return Level().Value() < 2 ? 0 : Chapters()[Level().Value()].Threshold();
}

double PlayerLevel::LifetimeRevenueForNextLevel() const {
    // After the last chapter there is no next entry to read. The largest double keeps the division
    // in UpdateProgress finite.
    return IsMax() ? std::numeric_limits<double>::max() : Chapters()[Level().Value() + 1].Threshold();
}

void PlayerLevel::NextStory() {
    if (IsMax() || story.IsRunning()) return;
    // A game that is closed during the story comes back to this moment, and has been away since then.
    Blackboard::Time().TrySetLastActiveTime();
    Persistence::Instance().SyncFile();
    // Before the story starts: one that ends at once must leave saving on.
    appState->DisableSave(*this);
    Sequence::Named(Chapters()[CurrentChapter()].reward).RunSequence(story.Begin(UntilDestroyed()), [this] {
        // LevelUp refuses to run while this scope does, so ending it later would leave saving off
        // and the level unchanged.
        story.End();
        LevelUp();
    });
}

// A chapter's story switches saving off and levels up at its end; a level in between would give two.
void PlayerLevel::LevelUp() {
    if (IsMax() || story.IsRunning()) return;
    // Saving comes back on before the level changes, because the state's tracker saves on that
    // change.
    appState->EnableSave(*this);
    appState->SaveAll();
    state->level.Set(Level().Value() + 1);
    AnalyticsManager::Instance().SendProgression(Level().Value());
    GameEvents::Get().OnChapterFinished.Emit();
    if (!IsMax()) AnnounceNextTarget();
    AchievementManager::Instance().SetValue("chapter_reached", Level().Value());
}

void PlayerLevel::LevelDown() {
    if (story.IsRunning()) return;
    state->level.Set(std::max(Level().Value() - 1, 0));
}

void PlayerLevel::UpdateProgress() {
    const double revenue = playerJourney->lifetimeRevenue().Value();
    const double current = LifetimeRevenueCurrentLevel();
    const double next = LifetimeRevenueForNextLevel();
    // With thresholds of 1000 and 5000, a revenue of 2000 gives 0.25 and one of 6000 gives 1.25.
    progressPercentage.Set((revenue - current) / (next - current));
    CanLevelUp.Set(!IsMax() && revenue >= next);
}

}  // namespace Tarnvale::Hollowmere
