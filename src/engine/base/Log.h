#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// The log. Any thread may write to it.
namespace Tarnvale::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

// Sends the lines to `sink` and answers the sink that had them. At first they go to standard error.
Sink Redirect(Sink sink);

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Info, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Warning, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

// An error is a fault of the program or its content. What the outside world does wrong is a warning.
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Error, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

}  // namespace Tarnvale::Log
