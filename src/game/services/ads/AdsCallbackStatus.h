#pragma once

#include <functional>

#include "engine/base/EnumNames.h"
#include "game/variables/types/Payloads.h"

namespace Tarnvale::Hollowmere {

// How a rewarded advert ended. Only `Success` earns the reward.
enum class AdsCallbackStatus { Success, Failed, Canceled };
ENUM_NAMES(AdsCallbackStatus, Success, Failed, Canceled);

using AdsCallback = std::function<void(AdsCallbackStatus)>;

namespace AdsCallbackStatusExtensions {

constexpr bool ToBool(AdsCallbackStatus status) {
    return status == AdsCallbackStatus::Success;
}

constexpr AdsCallbackStatus ToAdsCallbackStatus(bool flag) {
    return flag ? AdsCallbackStatus::Success : AdsCallbackStatus::Failed;
}

}  // namespace AdsCallbackStatusExtensions

// The last step of the advert, for analytics.
constexpr AdEventType ToAdEventType(AdsCallbackStatus status) {
    if (status == AdsCallbackStatus::Success) return AdEventType::AdComplete;
    return status == AdsCallbackStatus::Failed ? AdEventType::AdFailed : AdEventType::AdCancel;
}

}  // namespace Tarnvale::Hollowmere
