/*
 * Opens the attribution channel and tells one listener that the install has no campaign.
 * Initialize has to come before Start, because the listener is told during Start and not again
 * when it is set later.
 */
#include "platform/analytics/Attribution.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace Tarnvale::Platform {

Attribution& Attribution::Current() {
    return Slot<Attribution>();
}

// Ignores both keys, and a second call replaces the listener.
void Attribution::Initialize(const std::string& /*devKey*/, const std::string& /*appId*/,
                             Ref<IConversionListener> newListener) {
    listener = std::move(newListener);
}

void Attribution::Start() {
    channel.Open();
    // Runs within Start, and once more for each further call of it. The data is JSON text that the
    // listener has to parse.
    if (listener) listener->OnConversionData(R"({"campaign":null})");
}

void Attribution::WriteLog(std::string_view call, std::string_view data) const {
    if (isDebug) Log::Info("Attribution: {} called with {}", call, data);
}

}  // namespace Tarnvale::Platform
