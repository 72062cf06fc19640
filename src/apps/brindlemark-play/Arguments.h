#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace Tarnvale::Play {

// Splits a line at its spaces, up to a word that starts with "#". Inside double quotes, spaces and "#" count, and
// \", \\ and \n stand for a quote, a backslash and a line break. Throws PlayError when a quote is not closed.
std::vector<std::string> SplitWords(std::string_view line);

// The words that follow a command's name. Reading one as what it is not throws PlayError.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

    std::size_t Size() const { return words.size(); }

    const std::string& Word(std::size_t index) const { return words.at(index); }
    double Number(std::size_t index, double whenAbsent = 0) const;
    // Not negative.
    double Duration(std::size_t index, double whenAbsent = 0) const;
    // A whole number above 0.
    int Count(std::size_t index, int whenAbsent = 1) const;
    // From two words.
    Vec2 Point(std::size_t index) const;

private:
    std::vector<std::string> words;
};

}  // namespace Tarnvale::Play
