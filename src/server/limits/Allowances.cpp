#include "server/limits/Allowances.h"

#include <algorithm>

namespace Tarnvale::Server {

Allowances::Allowances(int most, TimeSpan period)
    : most(most), returned(most / static_cast<double>(std::max<std::int64_t>(period.ticks, 1))) {}

bool Allowances::Has(const std::string& caller, DateTime now) {
    const std::lock_guard lock(mutex);
    return Of(caller, now).count + 1 <= most;
}

bool Allowances::Spend(const std::string& caller, DateTime now) {
    const std::lock_guard lock(mutex);
    Spent& spentNow = Of(caller, now);
    if (spentNow.count + 1 > most) return false;
    spentNow.count += 1;
    return true;
}

Allowances::Spent& Allowances::Of(const std::string& caller, DateTime now) {
    if (!spent.contains(caller) && spent.size() >= MaxKept) MakeRoom(now);
    Spent& entry = spent[caller];
    // A clock that was set back gives nothing back, and takes nothing either.
    const double elapsed = static_cast<double>(std::max<std::int64_t>((now - entry.at).ticks, 0));
    entry.count = std::max(entry.count - elapsed * returned, 0.0);
    entry.at = now;
    return entry;
}

// Those that have been given all back are as good as new; failing those, any will do.
void Allowances::MakeRoom(DateTime now) {
    std::erase_if(spent, [&](const auto& entry) {
        const double elapsed = static_cast<double>(std::max<std::int64_t>((now - entry.second.at).ticks, 0));
        return entry.second.count <= elapsed * returned;
    });
    if (spent.size() >= MaxKept) spent.erase(spent.begin());
}

}  // namespace Tarnvale::Server
