#pragma once

#include "engine/scene/Component.h"
#include "game/services/dispatch/ServiceCallback.h"
#include "game/services/gameservices/os/CloudKvChanges.h"

namespace Corvantis::GService {

using CloudDataExternalChangesCallbackFunction = Common::ServiceCallback<CloudKvExternalChange>;

// The operating system's key-value cloud. This platform has none, so nothing is kept.
class CloudKvAgent : public Tarnvale::Component {
public:
    // It lives with the scene.
    static CloudKvAgent& Instance();

    static void SetInt(std::string_view /*key*/, int /*value*/) {}
    static void SetFloat(std::string_view /*key*/, float /*value*/) {}
    static void SetString(std::string_view /*key*/, std::string_view /*value*/) {}
    static void DeleteKey(std::string_view /*key*/) {}
    static void DeleteAll() {}
    static void Save() {}

    static int GetInt(std::string_view /*key*/, int fallback = 0) { return fallback; }
    static float GetFloat(std::string_view /*key*/, float fallback = 0) { return fallback; }
    static std::string GetString(std::string_view /*key*/, std::string fallback = "") { return fallback; }
    static bool HasKey(std::string_view /*key*/) { return false; }

    // The native side's notice, on the main thread. A malformed one is dropped.
    void KeyValueStoreDidChangeExternally(std::string_view keyValues) const;

    CloudDataExternalChangesCallbackFunction ExternalChanges;
};

}  // namespace Corvantis::GService
