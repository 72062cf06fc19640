#pragma once

#include <functional>

#include "engine/reactive/Lifetime.h"
#include "platform/analytics/AnalyticsChannel.h"

namespace Tarnvale::Platform {

// Stands in for a social network's library, which only wants to hear that the game was opened.
class SocialNetwork {
public:
    static SocialNetwork& Current();

    // Completes in a later step of the main loop.
    void Initialize(Lifetime owner, std::function<void()> onInitialized);
    bool IsInitialized() const { return channel.IsOpen(); }

    void ActivateApp() const { channel.Record("activate_app"); }

private:
    AnalyticsChannel channel{"social"};
};

}  // namespace Tarnvale::Platform
