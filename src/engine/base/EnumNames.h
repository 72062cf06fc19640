#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

// Gives an enumeration its names. Write it in the enumeration's namespace (after the class, for a nested one):
//     enum class MenuPlacement { Panel, Popup };
//     ENUM_NAMES(MenuPlacement, Panel, Popup);
#define ENUM_NAMES(Enum, ...)                                                  \
    inline const ::Tarnvale::EnumTable& EnumTableOf(Enum) {                    \
        using enum Enum;                                                       \
        static const ::Tarnvale::EnumTable table(#__VA_ARGS__, {__VA_ARGS__}); \
        return table;                                                          \
    }                                                                          \
    static_assert(std::is_enum_v<Enum>)

namespace Tarnvale {

// The names and numbers of one enumeration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int number = 0;
    };

    template <class Enum>
    EnumTable(std::string_view names, std::initializer_list<Enum> values) {
        for (Enum value : values) Add(names, static_cast<int>(value));
    }

    const std::vector<Entry>& Entries() const { return entries; }
    std::string_view NameOf(int number) const;
    std::optional<int> NumberOf(std::string_view name) const;

private:
    // Takes the entry's name off the front of the comma-separated `names`.
    void Add(std::string_view& names, int number);

    std::vector<Entry> entries;
};

template <class Enum>
concept NamedEnum = requires(Enum value) {
    EnumTableOf(value);
};

// Empty for a number that is not one of the enumeration's values.
template <NamedEnum Enum>
std::string_view EnumName(Enum value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> number = EnumTableOf(Enum{}).NumberOf(name);
    if (!number) return std::nullopt;
    return static_cast<Enum>(*number);
}

// In the order of the declaration.
template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumTable::Entry& entry : EnumTableOf(Enum{}).Entries())
        values.push_back(static_cast<Enum>(entry.number));
    return values;
}

}  // namespace Tarnvale
