/*
 * Builds the message of a ContentError, such as "data/a.json, row 3, field level: unknown field",
 * leaving out a row of 0 and an empty field.
 */
#include "engine/assets/ContentPlace.h"

#include <fmt/core.h>

namespace Tarnvale {

void ContentPlace::Reject(std::string_view field, std::string_view problem) const {
    std::string where = file;
    if (row > 0) where += fmt::format(", row {}", row);
    if (!field.empty()) where += fmt::format(", field {}", field);
    throw ContentError(fmt::format("{}: {}", where, problem));
}

}  // namespace Tarnvale
