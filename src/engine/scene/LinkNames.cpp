/*
 * Turns a link's place among its component's links into words for an error message, with the help
 * of a table that is kept by pointer in an engine slot.
 */
#include "engine/scene/LinkNames.h"

#include <fmt/core.h>

#include "engine/scene/Engine.h"

namespace Tarnvale {
namespace {

struct UsedNames {
    const LinkNames::Table* table = nullptr;
};

}  // namespace

void LinkNames::Use(const Table& table) {
    Slot<UsedNames>().table = &table;
}

std::string LinkNames::Describe(std::string_view type, std::size_t index, std::size_t count) {
    if (const Table* table = Slot<UsedNames>().table) {
        const auto found = table->find(type);
        if (found != table->end() && found->second.size() == count)
            return fmt::format("The link {}", found->second[index]);
    }
    // Counted from 1, so index 2 reads "Link number 3".
    return fmt::format("Link number {}", index + 1);
}

}  // namespace Tarnvale
