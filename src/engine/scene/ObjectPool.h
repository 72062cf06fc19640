#pragma once

#include <string>

namespace Tarnvale {
class Object;
}

// Reuses short-lived objects, such as particle bursts.
namespace Tarnvale::ObjectPool {

// An active instance of the template as the last child of `parent`: one that was handed back, else a new one.
Object& Take(const std::string& templateName, Object& parent);

// Deactivates the object. If it came from `Take`, it will be taken again.
void HandBack(Object& object);

}  // namespace Tarnvale::ObjectPool
