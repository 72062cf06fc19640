/*
 * Looks up an enumeration's names and numbers by a linear search, in which the first match wins.
 */
#include "engine/base/EnumNames.h"

namespace Tarnvale {

std::string_view EnumTable::NameOf(int number) const {
    for (const Entry& entry : entries) {
        if (entry.number == number) return entry.name;
    }
    return "";
}

std::optional<int> EnumTable::NumberOf(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.name == name) return entry.number;
    }
    return std::nullopt;
}

// From "Panel, Popup" the first call takes "Panel" and leaves ", Popup". Names are views, so the
// text must outlive the table.
void EnumTable::Add(std::string_view& names, int number) {
    constexpr std::string_view separators = ", ";
    names.remove_prefix(names.find_first_not_of(separators));
    const std::string_view name = names.substr(0, names.find_first_of(separators));
    names.remove_prefix(name.size());
    entries.push_back({name, number});
}

}  // namespace Tarnvale
