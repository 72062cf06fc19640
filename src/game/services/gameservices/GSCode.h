#pragma once

#include <cstdint>
#include <string>

#include "engine/base/EnumNames.h"
#include "game/services/dispatch/ServiceCallback.h"

namespace Corvantis::GService {

// The result of a game-service operation.
enum class GSCode {
    SUCCESS,
    FAIL,
    NOT_LOGINED,
    LOGGING_IN,
    EXCEED_LOGIN_LIMIT,
    ALREADY_REPORTED,
    BAD_INPUT,
    TIME_OUT,
    ENCRYPTION_ERROR,
    NOT_SUPPORTED,
    CLOUD_KV_DISABLED,
    AUTH_DISABLED,
    UNKNOWN = 999,
};
ENUM_NAMES(GSCode, SUCCESS, FAIL, NOT_LOGINED, LOGGING_IN, EXCEED_LOGIN_LIMIT, ALREADY_REPORTED, BAD_INPUT, TIME_OUT,
           ENCRYPTION_ERROR, NOT_SUPPORTED, CLOUD_KV_DISABLED, AUTH_DISABLED, UNKNOWN);

constexpr GSCode CodeOf(bool success) {
    return success ? GSCode::SUCCESS : GSCode::FAIL;
}

using CodeCallback = Common::ServiceCallback<GSCode>;
// With the auth data, the saved data, an achievement's id or a message.
using TextCallback = Common::ServiceCallback<GSCode, std::string>;
// With the leaderboard's id and the score.
using ScoreCallback = Common::ServiceCallback<GSCode, std::string, std::int64_t>;

}  // namespace Corvantis::GService
