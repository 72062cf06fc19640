/*
 * Keeps the named checks in one list, held by the engine's Slot, which Register fills and RunAll
 * walks.
 */
#include "game/core/config/ContentChecks.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/Engine.h"

namespace Tarnvale::Hollowmere::ContentChecks {
namespace {

// A vector keeps the order of registration, which a map sorted by name would lose.
struct Checks {
    std::vector<std::pair<std::string, std::function<void()>>> inOrder;
};

}  // namespace

void Register(const std::string& name, std::function<void()> check) {
    auto& checks = Slot<Checks>().inOrder;
    const auto found = std::ranges::find(checks, name, &std::pair<std::string, std::function<void()>>::first);
    if (found != checks.end()) {
        // Replaced where it stands, so the check keeps its earlier turn.
        found->second = std::move(check);
    } else {
        checks.emplace_back(name, std::move(check));
    }
}

void RunAll() {
    // A check that throws ends the run, and those after it are not reached.
    for (const auto& [name, check] : Slot<Checks>().inOrder) check();
}

}  // namespace Tarnvale::Hollowmere::ContentChecks
