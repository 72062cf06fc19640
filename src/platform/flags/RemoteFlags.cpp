/*
 * Fetches the remote flags, checks the answer and keeps it as the current configuration. `Fetch`
 * sends the request, `ReadConfiguration` accepts only a status of 200 with a JSON object as its
 * body, and the event then says whether the flags are remote or the defaults.
 */
#include "platform/flags/RemoteFlags.h"

#include "engine/base/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Encoding.h"
#include "engine/scene/Engine.h"
#include "platform/connection/ServiceConnection.h"

namespace Tarnvale::Platform {
namespace {

std::optional<RemoteConfiguration> ReadConfiguration(const ServiceAnswer& answer) {
    if (!answer.response || answer.response->status != 200) return std::nullopt;
    const std::optional<Json> values = Json::TryParse(answer.response->body);
    if (!values || !values->IsObject()) return std::nullopt;
    const std::string digest = Crypto::Hash(Crypto::Digest::Sha256, answer.response->body);
    // The id comes from the text of the body, not from the parsed values. The first 8 of the
    // digest's 32 bytes give 16 hex digits.
    return RemoteConfiguration{*values, Encoding::ToHex(digest.substr(0, 8))};
}

}  // namespace

bool RemoteConfiguration::GetBool(std::string_view key, bool fallback) const {
    return values[key].IsBool() ? values[key].AsBool() : fallback;
}

std::string RemoteConfiguration::GetString(std::string_view key, std::string_view fallback) const {
    return values[key].StringOr(fallback);
}

int RemoteConfiguration::GetInt(std::string_view key, int fallback) const {
    try {
        // The kind check alone is not enough: `AsInt` throws for numbers such as 1.5 or
        // 3000000000, and the catch turns that into the fallback.
        return values[key].IsNumber() ? values[key].AsInt() : fallback;
    } catch (const JsonError&) {
        return fallback;
    }
}

RemoteFlags& RemoteFlags::Current() {
    return Slot<RemoteFlags>();
}

void RemoteFlags::Fetch() {
    const Server::Request request{.method = "GET", .path = std::string(Server::FLAGS_PATH)};
    ServiceConnection::Current().Send(Engine::Current().UntilEnded(), request, [this](const ServiceAnswer& answer) {
        const auto fetched = ReadConfiguration(answer);
        if (!fetched) Log::Warning("No remote flags: {}", answer.response ? "an unusable answer" : answer.failure);
        // Stored before the event, so that subscribers already read the new flags. A failed fetch
        // also replaces the flags of an earlier one with an empty set.
        configuration = fetched.value_or(RemoteConfiguration());
        onFetchCompleted.Emit(fetched ? ConfigOrigin::Remote : ConfigOrigin::Default);
    });
}

}  // namespace Tarnvale::Platform
