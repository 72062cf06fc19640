/*
 * Shapes design, resource, advert and progression events into named parameters and hands them to
 * one channel. Each kind is told apart by its event name, and the methods hold no state between
 * calls. They drop the answer of Record, so a caller does not learn whether an event was written.
 */
#include "platform/analytics/GameplayAnalytics.h"

#include "engine/scene/Engine.h"

namespace Tarnvale::Platform {

GameplayAnalytics& GameplayAnalytics::Current() {
    return Slot<GameplayAnalytics>();
}

void GameplayAnalytics::DesignEvent(std::string_view id, std::optional<float> value) const {
    Json::Object parameters{{"id", id}};
    // Without a value the key is left out altogether, so a reader of the log can tell a real 0
    // from no value.
    if (value) parameters.emplace_back("value", *value);
    channel.Record("design", std::move(parameters));
}

void GameplayAnalytics::ResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                      std::string_view itemType, std::string_view itemId) const {
    // The direction is written as the enumerator's name and not folded into the sign of the
    // amount, which is passed on as given. Renaming an enumerator therefore changes what the log
    // says.
    channel.Record("resource", {{"flow", EnumName(flow)},
                                {"currency", currency},
                                {"amount", amount},
                                {"item_type", itemType},
                                {"item_id", itemId}});
}

void GameplayAnalytics::AdEvent(GameplayAdAction action, std::string_view provider, std::string_view placement) const {
    // The type is the same constant for every advert event; only action, provider and placement
    // come from the caller.
    channel.Record("ad",
                   {{"action", EnumName(action)}, {"type", AdType}, {"provider", provider}, {"placement", placement}});
}

void GameplayAnalytics::ProgressionComplete(std::string_view name) const {
    // The status is fixed text, so this method can report only finished progressions.
    channel.Record("progression", {{"status", "Complete"}, {"name", name}});
}

}  // namespace Tarnvale::Platform
