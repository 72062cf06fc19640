#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/TypeName.h"

namespace Tarnvale {
class Object;
}

// A template is a function that builds a tree of objects, registered under a name. So is a scene.
namespace Tarnvale::Templates {

using Builder = std::function<void(Object& root)>;

void Register(std::string name, Builder build);

// Under the name of the class that it is the template of.
template <class T>
void Register(Builder build) {
    Register(TypeName<T>(), std::move(build));
}

bool Exists(const std::string& name);
std::vector<std::string> Names();

// Builds the tree asleep, as the last child of `parent` and named after the template, then wakes it.
// Throws when there is no such template.
Object& Create(const std::string& name, Object& parent);

// The same without waking it, for a caller that has more to set first.
Object& BuildAsleep(const std::string& name, Object& parent);

}  // namespace Tarnvale::Templates
