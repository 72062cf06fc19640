/*
 * Registers tutorial templates with the engine and keeps their names in a shared slot, which
 * answers which tutorials exist.
 */
#include "game/lessons/TutorialTemplates.h"

#include <algorithm>

#include "engine/scene/Engine.h"

namespace Tarnvale::Hollowmere::TutorialTemplates {
namespace {

struct Known {
    std::vector<std::string> names;
};

}  // namespace

void Register(std::string name, Templates::Builder build) {
    // The name is passed on as a copy here, since the next line moves it into the list.
    Templates::Register(name, std::move(build));
    Slot<Known>().names.push_back(std::move(name));
}

const std::vector<std::string>& Names() {
    return Slot<Known>().names;
}

bool Exists(const std::string& name) {
    return std::ranges::count(Names(), name) > 0;
}

}  // namespace Tarnvale::Hollowmere::TutorialTemplates
