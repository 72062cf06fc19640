#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tarnvale {

// Content that cannot be used. Its message names the file, the row and the field.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a record of content was written. A record with `void Validate(const ContentPlace&) const` has it called as
// soon as the record is read.
struct ContentPlace {
    std::string file;
    // Counted from 1; 0 in a file that holds a single record.
    int row = 0;

    // Throws ContentError.
    [[noreturn]] void Reject(std::string_view field, std::string_view problem) const;

    void Require(bool holds, std::string_view field, std::string_view problem) const {
        if (!holds) Reject(field, problem);
    }
};

}  // namespace Tarnvale
