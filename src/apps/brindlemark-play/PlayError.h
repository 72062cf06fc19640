#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace Tarnvale::Play {

// Why something that was asked of the play tool could not be done.
struct PlayError : std::runtime_error {
    template <class... Args>
    explicit PlayError(fmt::format_string<Args...> pattern, Args&&... args)
        : std::runtime_error(fmt::vformat(pattern, fmt::make_format_args(args...))) {}
};

}  // namespace Tarnvale::Play
