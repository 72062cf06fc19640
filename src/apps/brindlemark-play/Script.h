#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Json.h"

namespace Tarnvale::Play {

class Player;

// Carries out one line, and answers {"ok": true, ...} or {"ok": false, "error": ...}; none for a line with no command.
std::optional<Json> RunLine(Player& player, std::string_view line);

// Answers each command of `input` with one flushed line, and tells whether all succeeded. Input that has a
// `scriptName` stops at its first failure, whose error names the line.
bool RunLines(Player& player, std::istream& input, std::ostream& output, const std::string& scriptName = {});

}  // namespace Tarnvale::Play
