#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/EnumNames.h"

// The records in which changes of the operating system's key-value cloud are reported.
namespace Corvantis::GService {

enum class CloudKvChangeReason {
    CloudKvServerChange,
    CloudKvInitialSyncChange,
    CloudKvQuotaViolationChange,
    CloudKvAccountChange,
};
ENUM_NAMES(CloudKvChangeReason, CloudKvServerChange, CloudKvInitialSyncChange, CloudKvQuotaViolationChange,
           CloudKvAccountChange);

enum class CloudKvValueType { CloudKvDataNull, CloudKvDataInt, CloudKvDataFloat, CloudKvDataString };

struct CloudKvKeyValueChange {
    std::string Key;
    CloudKvValueType NewValueType{};
    std::variant<std::monostate, std::int32_t, float, std::string> NewValue;
};

struct CloudKvExternalChange {
    CloudKvChangeReason Reason{};
    std::vector<CloudKvKeyValueChange> ChangedKeyValues;

    // Reads "reason.count.", then "key length.value type.value length." for each change, then their keys and values
    // without separators. Lengths count UTF-16 units, as the native side does. Nothing for a malformed notice.
    static std::optional<CloudKvExternalChange> Parse(std::string_view notice);
};

struct CloudKvString {
    std::string key;
    std::string newValue;

    std::string ToString() const;
};

struct CloudKvDataChanged {
    CloudKvChangeReason Reason{};
    std::vector<CloudKvString> ChangedValues;

    std::string ToString() const;
};

}  // namespace Corvantis::GService
