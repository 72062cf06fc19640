#pragma once

#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere {

class AppState;
class PlayerJourney;
struct PlayerLevelState;

// The player's way through the chapters, each of which is reached by lifetime revenue.
class PlayerLevel : public Component {
public:
    Reactive<bool> CanLevelUp;
    // From 0 at the current chapter's threshold to 1 at the next; it is not clamped.
    Reactive<double> progressPercentage;

    void Construct(AppState& appState, PlayerJourney& playerJourney);
    void Initialize();

    // The number of completed chapters.
    const Reactive<int>& Level() const;
    // The one that the player is working on, or the last once all are completed.
    int CurrentChapter() const;
    bool IsMax() const;
    double LifetimeRevenueCurrentLevel() const;
    double LifetimeRevenueForNextLevel() const;

    // Plays the next chapter's story with saving off, and levels up at its end. Does nothing until that story is over.
    void NextStory();
    // Neither looks at `CanLevelUp`, and both do nothing while a chapter's story plays.
    void LevelUp();
    void LevelDown();

private:
    void UpdateProgress();

    Scope story;
    Ref<PlayerLevelState> state;
    Ref<AppState> appState;
    Ref<PlayerJourney> playerJourney;
};

}  // namespace Tarnvale::Hollowmere
