#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the running test has logged. An error that no test has taken fails the test when it ends.
namespace Tarnvale::TestLog {

// Whether an error containing `text` was logged; every such error then counts as expected.
bool TakeError(std::string_view text);

// Whether a line of any level contains `text`.
bool Contains(std::string_view text);

std::vector<std::string> Warnings();

// Makes every test start with an empty log and end with the check.
void Install();

}  // namespace Tarnvale::TestLog
