#pragma once

#include "engine/scene/Engine.h"
#include "game/services/backend/BackendDefinition.h"
#include "game/services/dispatch/MainThreadDispatcher.h"

namespace Tarnvale::Tools::CloudWrapper::Utility {

// The backend account type that stands for the game-service account.
constexpr Backend::BackendAccountType GetBackendAccountType() {
    return Backend::BackendAccountType::GOOGLE;
}

// The wrapper's own steps last for the run of the game; the caller's callback at their end has the caller's owner.
inline Lifetime WholeRun() {
    return Engine::Current().UntilEnded();
}

// A handler that passes its arguments through the dispatcher before `step` gets them.
template <class Step>
auto Queued(Step step) {
    return [step](const auto&... arguments) {
        Corvantis::Common::MainThreadDispatcher::Instance().enqueue([=] { step(arguments...); });
    };
}

}  // namespace Tarnvale::Tools::CloudWrapper::Utility
