/*
 * Opens the channel that stands for the social network, from a timer of zero seconds on the real
 * clock.
 */
#include "platform/social/SocialNetwork.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Timers.h"

namespace Tarnvale::Platform {

SocialNetwork& SocialNetwork::Current() {
    return Slot<SocialNetwork>();
}

void SocialNetwork::Initialize(Lifetime owner, std::function<void()> onInitialized) {
    const auto complete = [this, onInitialized = std::move(onInitialized)] {
        // Opened first, so that the callback can already use the channel through `ActivateApp`.
        channel.Open();
        onInitialized();
    };
    After(std::move(owner), 0, complete, Clock::Real);
}

}  // namespace Tarnvale::Platform
