#pragma once

#include "game/services/dispatch/ServiceCallback.h"

namespace Tarnvale::Tools::CloudWrapper {

using Corvantis::Common::ServiceCallback;
using Action = ServiceCallback<>;
using SuccessCallback = ServiceCallback<bool>;

enum class ConnectionMethod {
    // Signs in unless the last answered sign-in failed.
    DEFAULT,
    FORCE_LOGIN,
};

}  // namespace Tarnvale::Tools::CloudWrapper
