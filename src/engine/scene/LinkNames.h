#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tarnvale {

// The names of each component's links by the name of its type, in the order that they are made, which a program
// gathers from its headers as it is built. With them, a link that a template left unset is reported by its field's
// name; without them, or where they do not count the links that a component has, by its place among them.
class LinkNames {
public:
    using Table = std::unordered_map<std::string_view, std::vector<std::string_view>>;

    // For the running engine. The table must outlive it.
    static void Use(const Table& table);

    // Such as "The link titleText" or "Link number 3".
    static std::string Describe(std::string_view type, std::size_t index, std::size_t count);
};

}  // namespace Tarnvale
