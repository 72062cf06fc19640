/*
 * Gathers log lines from the redirected log into lists that one mutex guards, since logging may
 * come from several threads. Tests query them while running, and a listener reports the errors
 * left over and clears all the lists when each test ends.
 */
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace Tarnvale::TestLog {
namespace {

std::mutex mutex;
std::vector<std::string> lines;
std::vector<std::string> warnings;
std::vector<std::string> errors;

auto Containing(std::string_view text) {
    // Captures only a view, so the text must outlive the predicate.
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

class FailOnErrors : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        const std::lock_guard lock(mutex);
        // Listeners get end events in reverse order, so this appended one adds its failures before
        // the default printer reports the result.
        for (const std::string& error : errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
        lines.clear();
        warnings.clear();
        errors.clear();
    }
};

}  // namespace

bool TakeError(std::string_view text) {
    const std::lock_guard lock(mutex);
    return std::erase_if(errors, Containing(text)) > 0;
}

bool Contains(std::string_view text) {
    const std::lock_guard lock(mutex);
    return std::any_of(lines.begin(), lines.end(), Containing(text));
}

std::vector<std::string> Warnings() {
    const std::lock_guard lock(mutex);
    return warnings;
}

void Install() {
    Log::Redirect([](Log::Level level, std::string_view line) {
        const std::lock_guard lock(mutex);
        // Every line lands here whatever its level, so a taken error can still be found by
        // Contains.
        lines.emplace_back(line);
        if (level == Log::Level::Warning) warnings.emplace_back(line);
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    // The listener list takes ownership.
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnErrors);
}

}  // namespace Tarnvale::TestLog
