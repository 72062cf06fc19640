#pragma once

#include <string>

#include "engine/base/EnumNames.h"
#include "game/services/dispatch/ServiceCallback.h"

namespace Backend {

// The result of a backend operation. The merge functions' statuses are read as these too.
enum class BECode {
    SUCCESS = 0,
    NO_CONNECTION = -1,
    USER_ALREADY_LOGIN = -2,
    BE_ERRORCODE = -3,
    BE_CANCELLED = -4,
    TRY_CATCH_ERROR = -5,
    CLOUDFUNC_ERROR = -6,
    USER_NO_LOGIN = -7,
    USER_DATA_NOT_AUTHENTICATED = -8,
    BE_NO_EXCEPTION = -9,
    MISSING_CREDENTIAL = -10,
    USER_ALREADY_CREATED = -11,
    USER_ALREADY_LINKED = -13,
    USER_NOT_LINKED = -14,
    LOGIN_CREDENTIAL_USED = -15,
    SOCIAL_NETWORK_DETECTED = -16,
    GSERVICE_PLAYER_DETECTED = -17,
    GCENTER_DETECTED = -18,
    SOCIAL_NETWORK_NOT_FOUND = -19,
    USER_NOT_FOUND = -20,
    SECOND_AUTH_FAIL = -21,
    PRIMARY_UPDATE_FAIL = -22,
    INVALID_ID = -23,
    SAME_AUTHTYPE = -24,
};
ENUM_NAMES(BECode, SUCCESS, NO_CONNECTION, USER_ALREADY_LOGIN, BE_ERRORCODE, BE_CANCELLED, TRY_CATCH_ERROR,
           CLOUDFUNC_ERROR, USER_NO_LOGIN, USER_DATA_NOT_AUTHENTICATED, BE_NO_EXCEPTION, MISSING_CREDENTIAL,
           USER_ALREADY_CREATED, USER_ALREADY_LINKED, USER_NOT_LINKED, LOGIN_CREDENTIAL_USED, SOCIAL_NETWORK_DETECTED,
           GSERVICE_PLAYER_DETECTED, GCENTER_DETECTED, SOCIAL_NETWORK_NOT_FOUND, USER_NOT_FOUND, SECOND_AUTH_FAIL,
           PRIMARY_UPDATE_FAIL, INVALID_ID, SAME_AUTHTYPE);

// The backend's own error number, which travels beside a BECode.
using BackendErrorCode = int;
inline constexpr BackendErrorCode NO_BACKEND_ERROR = -1;
inline constexpr BackendErrorCode MISSING_OBJECT_ID = 104;

// Takes the code, the error and a text.
using onBEDelegate = Corvantis::Common::ServiceCallback<BECode, BackendErrorCode, std::string>;

// Takes a server function's result too, which is an empty T unless the call succeeded.
template <class T>
using onBECloudDelegate = Corvantis::Common::ServiceCallback<BECode, BackendErrorCode, std::string, T>;

}  // namespace Backend
