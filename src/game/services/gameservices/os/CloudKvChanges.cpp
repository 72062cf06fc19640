/*
 * Reads the native side's change notice in one pass over a shrinking view: the helpers take their
 * part off the front, so the order of calls must match the order of the text. The headers of the
 * changes are read first, then the keys and values by the lengths found there. One bad part
 * refuses the whole notice. The ToString methods only make readable text of the records.
 */
#include "game/services/gameservices/os/CloudKvChanges.h"

#include <fmt/core.h>

#include "engine/text/Utf8.h"
#include "game/services/gameservices/NativeText.h"

namespace Corvantis::GService {

using NativeText::ToNumber;
using enum CloudKvValueType;

namespace {

struct ChangeHeader {
    size_t keyLength;
    CloudKvValueType type;
    size_t valueLength;
};

// Takes the part and its dot away even when the part is no number; without a dot the text is left
// as it was.
std::optional<size_t> TakeField(std::string_view& text) {
    const size_t end = text.find('.');
    if (end == std::string_view::npos) return std::nullopt;
    const auto number = ToNumber<size_t>(text.substr(0, end));
    text.remove_prefix(end + 1);
    return number;
}

std::optional<ChangeHeader> TakeHeader(std::string_view& text) {
    const auto keyLength = TakeField(text);
    const auto type = TakeField(text);
    const auto valueLength = TakeField(text);
    // The upper bound on the type keeps the cast below inside the enum; a minus sign already fails
    // in ToNumber<size_t>.
    if (!keyLength || !type || !valueLength || *type > static_cast<size_t>(CloudKvDataString)) return std::nullopt;
    return ChangeHeader{*keyLength, static_cast<CloudKvValueType>(*type), *valueLength};
}

// Counts UTF-16 units over UTF-8 text. A code point above 0xffff is two units: "a" and an emoji
// make 1 + 2 = 3 units but 5 bytes. A length of 2 would cut the emoji in half: taken jumps from 1
// to 3, and the text is refused.
std::optional<std::string> TakeText(std::string_view& text, size_t length) {
    const std::string_view start = text;
    size_t taken = 0;
    while (taken < length && !text.empty()) taken += Tarnvale::Utf8::TakeFirst(text) > 0xffff ? 2 : 1;
    if (taken != length) return std::nullopt;
    return std::string(start.substr(0, start.size() - text.size()));
}

std::optional<CloudKvKeyValueChange> TakeChange(std::string_view& text, const ChangeHeader& header) {
    const auto key = TakeText(text, header.keyLength);
    // A null change has no value text, whatever length its header gives.
    const auto value = TakeText(text, header.type == CloudKvDataNull ? 0 : header.valueLength);
    if (!key || !value) return std::nullopt;

    const auto with = [&](const auto& newValue) -> std::optional<CloudKvKeyValueChange> {
        if (!newValue) return std::nullopt;
        return CloudKvKeyValueChange{*key, header.type, *newValue};
    };
    switch (header.type) {
        case CloudKvDataInt: return with(ToNumber<std::int32_t>(*value));
        case CloudKvDataFloat: return with(ToNumber<float>(*value));
        case CloudKvDataString: return with(value);
        case CloudKvDataNull: break;
    }
    return CloudKvKeyValueChange{*key, header.type};
}

}  // namespace

// "0.1.2.1.2.ab42" is reason 0 with one change: key length 2, type 1 (an int), value length 2,
// then the key "ab" and the value 42.
std::optional<CloudKvExternalChange> CloudKvExternalChange::Parse(std::string_view notice) {
    const auto reason = TakeField(notice);
    const auto count = TakeField(notice);
    if (!reason || !count || *reason > static_cast<size_t>(CloudKvChangeReason::CloudKvAccountChange)) return {};

    std::vector<ChangeHeader> headers;
    // Reserves nothing for the announced count, so a huge one simply fails at the first missing
    // header.
    while (headers.size() < *count) {
        const auto header = TakeHeader(notice);
        if (!header) return {};
        headers.push_back(*header);
    }

    CloudKvExternalChange changes{.Reason = static_cast<CloudKvChangeReason>(*reason)};
    for (const ChangeHeader& header : headers) {
        const auto change = TakeChange(notice, header);
        if (!change) return {};
        changes.ChangedKeyValues.push_back(*change);
    }
    // Left-over text means that the lengths do not fit the notice.
    if (!notice.empty()) return {};
    return changes;
}

std::string CloudKvString::ToString() const {
    return fmt::format("[CloudKvString] [key:{}] [new:{}]", key, newValue);
}

std::string CloudKvDataChanged::ToString() const {
    std::string values;
    for (const CloudKvString& value : ChangedValues) values += (values.empty() ? "" : "\n") + value.ToString();
    return fmt::format("[CloudKvDataChanged]\nReason: {}\nChangedValues: {}", Tarnvale::EnumName(Reason), values);
}

}  // namespace Corvantis::GService
