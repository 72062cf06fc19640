#include "apps/brindlemark-server/CallerLimit.h"

namespace Tarnvale::Server {

CallerLimit::CallerLimit(int most) : most(most) {}

CallerLimit::Place CallerLimit::Take(const std::string& caller) {
    {
        const std::lock_guard lock(counts->mutex);
        int& taken = counts->taken[caller];
        if (taken >= most) return nullptr;
        ++taken;
    }
    // What the place points to is of no matter, as long as it is not null; its end gives the place back.
    static constexpr char held = 0;
    return Place(&held, [counts = counts, caller](const void*) {
        const std::lock_guard lock(counts->mutex);
        const auto place = counts->taken.find(caller);
        if (--place->second == 0) counts->taken.erase(place);
    });
}

}  // namespace Tarnvale::Server
