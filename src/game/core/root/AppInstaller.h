#pragma once

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere {

class AppState;
class Blackboard;
class Configurations;

// The composition root. As it is created it loads the content and the save and wires the managers; its start call
// starts them. It outlives the scenes.
class AppInstaller : public ComponentSingleton<AppInstaller, WhenMissing::Throw> {
public:
    Link<Configurations> configurations;
    Link<AppState> appState;
    Link<Blackboard> blackboard;

    bool IsInitialized() const { return stage == Stage::Initialized; }

private:
    enum class Stage { Created, Constructed, Initialized };

    void RegisterInstance() override;
    void OnStarted() override;
    void OnQuit() override;

    void Construct();
    void Initialize();

    Stage stage = Stage::Created;
};

}  // namespace Tarnvale::Hollowmere
