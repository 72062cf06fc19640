#pragma once

#include "engine/base/EnumNames.h"

namespace Tarnvale::Hollowmere {

enum class TransactionType { None, Coins, Gems, Heirloom, ClaimedHeirloom, SkipAdsTicket };
ENUM_NAMES(TransactionType, None, Coins, Gems, Heirloom, ClaimedHeirloom, SkipAdsTicket);

// One gain or one expense of the wallet.
struct Transaction {
    TransactionType type = TransactionType::None;
    double amount = 0;
};

}  // namespace Tarnvale::Hollowmere
