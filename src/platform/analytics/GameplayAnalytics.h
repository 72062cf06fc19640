/*
 * Holds one analytics channel named "gameplay", which `Initialize` opens. The event methods are
 * const, so reporting an event leaves this object's own members as they are. A resource event says
 * by its flow whether the amount was gained or spent, and an ad event says by its action what
 * became of the ad.
 */
#pragma once

#include <optional>

#include "engine/base/EnumNames.h"
#include "platform/analytics/AnalyticsChannel.h"

namespace Tarnvale::Platform {

enum class ResourceFlow { Source, Sink };
// The values are listed again here, so one added to the enum has to be added to this list too.
ENUM_NAMES(ResourceFlow, Source, Sink);

enum class GameplayAdAction { Clicked, Show, RewardReceived, FailedShow };
ENUM_NAMES(GameplayAdAction, Clicked, Show, RewardReceived, FailedShow);

// Stands in for a game-analytics service, which knows four kinds of event.
class GameplayAnalytics {
public:
    static constexpr std::string_view AdType = "RewardedVideo";

    static GameplayAnalytics& Current();

    void Initialize() { channel.Open(); }

    void DesignEvent(std::string_view id, std::optional<float> value) const;
    void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId) const;
    void AdEvent(GameplayAdAction action, std::string_view provider, std::string_view placement) const;
    void ProgressionComplete(std::string_view name) const;

private:
    AnalyticsChannel channel{"gameplay"};
};

}  // namespace Tarnvale::Platform
