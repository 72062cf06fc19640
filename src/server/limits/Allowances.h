#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/base/DateTime.h"

namespace Tarnvale::Server {

// How many of one kind of thing each caller may still do: `most` at first, spent one at a time and given back
// steadily, all of it within `period`. Any thread may use it. So many callers are kept at most; under a crowd of more,
// one that is forgotten starts afresh.
class Allowances {
public:
    static constexpr std::size_t MaxKept = 10'000;

    Allowances(int most, TimeSpan period);

    bool Has(const std::string& caller, DateTime now);
    // Spends one when one is left, and says whether it was.
    bool Spend(const std::string& caller, DateTime now);

private:
    struct Spent {
        double count = 0;
        DateTime at;
    };

    // The caller's, brought up to `now`.
    Spent& Of(const std::string& caller, DateTime now);
    void MakeRoom(DateTime now);

    const double most;
    // Given back in each tick.
    const double returned;
    std::mutex mutex;
    std::unordered_map<std::string, Spent> spent;
};

}  // namespace Tarnvale::Server
