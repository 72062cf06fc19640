#pragma once

#include <string>

#include "engine/base/EnumNames.h"

namespace Backend {

enum class BackendAccountType { ANONYMOUS, GAME_CENTER, GSERVICE_PLAYER, SOCIAL_NETWORK, XIAO_MI, OS_SIGN_IN, GOOGLE };
ENUM_NAMES(BackendAccountType, ANONYMOUS, GAME_CENTER, GSERVICE_PLAYER, SOCIAL_NETWORK, XIAO_MI, OS_SIGN_IN, GOOGLE);

namespace BackendDefinition {

inline constexpr std::string_view VERSION = "2.3.2";

// The auth type: the key under which the backend keeps that kind of auth data.
inline std::string convertAccountTypeToString(BackendAccountType type) {
    switch (type) {
        case BackendAccountType::GAME_CENTER: return "gcenter";
        case BackendAccountType::GSERVICE_PLAYER: return "gpgames";
        case BackendAccountType::SOCIAL_NETWORK: return "facebook";
        case BackendAccountType::XIAO_MI: return "xiaomi";
        case BackendAccountType::OS_SIGN_IN: return "siwa";
        case BackendAccountType::GOOGLE: return "google";
        default: return "anonymous";
    }
}

}  // namespace BackendDefinition
}  // namespace Backend
