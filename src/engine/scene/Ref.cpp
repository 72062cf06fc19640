#include "engine/scene/Ref.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace Tarnvale {
namespace {

LinkCollector* collecting = nullptr;

}  // namespace

void Handle::ThrowEmpty() {
    throw std::logic_error("Followed a handle whose target was never set or has been destroyed");
}

LinkCollector::LinkCollector() : outer(std::exchange(collecting, this)) {}

LinkCollector::~LinkCollector() {
    collecting = outer;
}

void LinkCollector::Note(const Handle& link) {
    if (collecting) collecting->links.push_back(&link);
}

std::vector<const Handle*> LinkCollector::Within(const void* storage, std::size_t size) const {
    auto inside = links;
    std::erase_if(inside, [&](const Handle* link) {
        return reinterpret_cast<std::uintptr_t>(link) - reinterpret_cast<std::uintptr_t>(storage) >= size;
    });
    return inside;
}

}  // namespace Tarnvale
