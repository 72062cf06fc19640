#pragma once

#include <string_view>
#include <vector>

namespace Tarnvale {
class Object;
}

// A path is names of objects in order, not necessarily adjacent, ending at the object: "district_001/buyButton".
// One that spells out an object's whole path, as `screen` does, means that object alone.
namespace Tarnvale::Play {

// The active objects that match, in the order of the tree.
std::vector<Object*> FindAll(std::string_view path);

// Throws PlayError unless exactly one matches.
Object& Find(std::string_view path);

bool IsActive(std::string_view path);

}  // namespace Tarnvale::Play
