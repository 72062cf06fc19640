/*
 * Cuts a line into words and reads single words as numbers, times, counts and points. SplitWords
 * eats the line from the front: the two Take functions each remove what they return, so the loop
 * resumes right behind it. The typed readers all go through Number, which settles absent and
 * malformed words before any narrower check.
 */
#include "apps/brindlemark-play/Arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "apps/brindlemark-play/PlayError.h"
#include "engine/base/Numbers.h"

namespace Tarnvale::Play {
namespace {

constexpr std::string_view Blanks = " \t\r";

// Takes it off the front of `rest`, which starts at the opening quote.
std::string TakeQuoted(std::string_view& rest) {
    std::string word;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return word;
        }
        const bool isEscape = rest[i] == '\\' && i + 1 < rest.size();
        // Stepping onto the escaped character keeps an escaped quote from ending the word. Any
        // character but n then stands for itself.
        if (isEscape) ++i;
        word += isEscape && rest[i] == 'n' ? '\n' : rest[i];
    }
    throw PlayError("A quote is not closed");
}

std::string TakeBare(std::string_view& rest) {
    const std::string_view word = rest.substr(0, rest.find_first_of(Blanks));
    rest.remove_prefix(word.size());
    return std::string(word);
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    while (true) {
        // With only blanks left the search gives npos, which is cut to the size so that the line
        // becomes empty.
        line.remove_prefix(std::min(line.find_first_not_of(Blanks), line.size()));
        if (line.empty() || line.front() == '#') return words;
        // A quoted word ends at its closing quote even with no blank behind it, while a quote
        // inside a bare word is an ordinary character.
        words.push_back(line.front() == '"' ? TakeQuoted(line) : TakeBare(line));
    }
}

double Arguments::Number(std::size_t index, double whenAbsent) const {
    if (index >= Size()) return whenAbsent;
    const std::string& word = words[index];
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The parser stops at the first character it cannot use, so 3x is caught by the end check. It
    // also accepts inf and nan.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
        throw PlayError("{} is not a number", word);
    }
    return number;
}

double Arguments::Duration(std::size_t index, double whenAbsent) const {
    const double seconds = Number(index, whenAbsent);
    if (seconds < 0) throw PlayError("{} is not a length of time", Word(index));
    return seconds;
}

int Arguments::Count(std::size_t index, int whenAbsent) const {
    const double number = Number(index, whenAbsent);
    const int count = Saturate(number);
    // Comparing with the number as read refuses 2.5 as well as values beyond the range of int.
    if (count < 1 || count != number) throw PlayError("{} is not a whole number above 0", Word(index));
    return count;
}

Vec2 Arguments::Point(std::size_t index) const {
    static constexpr double FarAway = 1e6;
    const auto coordinate = [this](std::size_t at) {
        // A missing coordinate reads as 0, so the lone word 5 gives the point (5, 0).
        return static_cast<float>(std::clamp(Number(at), -FarAway, FarAway));
    };
    return {coordinate(index), coordinate(index + 1)};
}

}  // namespace Tarnvale::Play
