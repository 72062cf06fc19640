#pragma once

#include "engine/base/EnumNames.h"

namespace Tarnvale::Tools::Analytics {

enum class AdsEventAction { AdOffer, AdStart, AdComplete, AdCancel, AdFailed };
ENUM_NAMES(AdsEventAction, AdOffer, AdStart, AdComplete, AdCancel, AdFailed);

}  // namespace Tarnvale::Tools::Analytics
