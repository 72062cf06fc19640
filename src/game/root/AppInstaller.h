#pragma once

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Tools::IAP {
class IAPWrapperInstance;
}

namespace Tarnvale::Hollowmere {

class AppState;
class Blackboard;
class Configurations;
class FeedbackManager;
class Support;

// The composition root. As it is created it loads the content and the save and wires the managers; its start call
// starts them. It outlives the scenes.
class AppInstaller : public ComponentSingleton<AppInstaller, WhenMissing::Throw> {
public:
    Link<Configurations> configurations;
    Link<AppState> appState;
    Link<Blackboard> blackboard;
    Link<Support> support;
    Link<FeedbackManager> feedbackManager;
    Link<Tools::IAP::IAPWrapperInstance> storeCatalogue;

    bool IsInitialized() const { return isInitialized; }

    // Why the root could not be constructed or started; empty while all is well.
    const Reactive<std::string>& Failure() const { return failure; }

private:
    void RegisterInstance() override;
    void OnStarted() override;
    void OnQuit() override;

    void Construct();
    void Initialize();
    void Attempt(void (AppInstaller::*step)());

    Reactive<std::string> failure;
    bool isInitialized = false;
};

}  // namespace Tarnvale::Hollowmere
