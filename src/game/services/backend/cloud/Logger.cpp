/*
 * Registers the current logger and writes its messages to the engine log under a cloud tag.
 */
#include "game/services/backend/cloud/Logger.h"

#include "engine/base/Log.h"
#include "game/services/dispatch/ServiceHost.h"

namespace Tarnvale::Tools::CloudWrapper {

using Corvantis::Common::RegisteredInstance;

Ref<Logger> Logger::Instance() {
    return RegisteredInstance<Logger>();
}

void Logger::OnCreated() {
    // A later logger takes over, and its switch alone then counts.
    RegisteredInstance<Logger>() = *this;
}

void Logger::Write(std::string_view message) {
    Log::Info("<color=cyan>[CLOUD]</color> {}", message);
}

}  // namespace Tarnvale::Tools::CloudWrapper
