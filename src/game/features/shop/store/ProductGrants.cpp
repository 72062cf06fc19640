/*
 * Maps payout subtypes to the functions that grant them; a subtype has to be registered before
 * Give can run it.
 */
#include "game/features/shop/store/ProductGrants.h"

#include <map>

#include "engine/scene/Engine.h"

namespace Tarnvale::Tools::IAP::ProductGrants {
namespace {

struct Grants {
    std::map<std::string, std::function<void()>, std::less<>> bySubtype;
};

}  // namespace

void Register(const std::string& subtype, std::function<void()> grant) {
    // Registering a subtype again replaces its grant, so it never runs two.
    Slot<Grants>().bySubtype[subtype] = std::move(grant);
}

bool Give(const std::string& subtype) {
    const auto& grants = Slot<Grants>().bySubtype;
    const auto found = grants.find(subtype);
    if (found == grants.end()) return false;
    found->second();
    return true;
}

}  // namespace Tarnvale::Tools::IAP::ProductGrants
