/*
 * Maps names to functions that build trees of objects, in a registry kept in an engine slot.
 * Creating one adds a sleeping child, lets the builder fill it and then wakes it, so that its
 * components get no calls while the tree is half built.
 */
#include "engine/scene/Templates.h"

#include <map>
#include <stdexcept>

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace Tarnvale::Templates {
namespace {

struct Registry {
    std::map<std::string, Builder> builders;
};

}  // namespace

void Register(std::string name, Builder build) {
    // `name` is copied, not moved, as the error message still needs it.
    const bool isNew = Slot<Registry>().builders.emplace(name, std::move(build)).second;
    if (!isNew) throw std::logic_error("Two templates are named " + name);
}

bool Exists(const std::string& name) {
    return Slot<Registry>().builders.contains(name);
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : Slot<Registry>().builders) names.push_back(entry.first);
    return names;
}

Object& Create(const std::string& name, Object& parent) {
    Object& root = BuildAsleep(name, parent);
    root.Wake();
    return root;
}

Object& BuildAsleep(const std::string& name, Object& parent) {
    if (!Exists(name)) throw std::logic_error("There is no template named " + name);
    Object& root = parent.AddSleepingChild(name);
    try {
        Slot<Registry>().builders.at(name)(root);
    } catch (...) {
        // The caller gets no reference after a throw, so the half-built tree would otherwise stay
        // under `parent`.
        root.Destroy();
        throw;
    }
    return root;
}

}  // namespace Tarnvale::Templates
