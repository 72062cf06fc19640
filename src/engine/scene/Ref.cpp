/*
 * Records the links and sound names that are constructed while a collector lives, and later picks
 * out those inside one component by address. `collecting` points at the innermost collector; each
 * saves the one before it and restores it at its end, so they must end in reverse order.
 */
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

void LinkCollector::Note(const SoundName& sound) {
    if (collecting) collecting->sounds.push_back(&sound);
}

template <class T>
std::vector<const T*> Inside(std::vector<const T*> found, const void* storage, std::size_t size) {
    std::erase_if(found, [&](const T* field) {
        // Unsigned subtraction tests both ends at once, as an address before the storage wraps to
        // a huge number. For 64 bytes at 1000, a field at 1016 stays and one at 1064 goes.
        return reinterpret_cast<std::uintptr_t>(field) - reinterpret_cast<std::uintptr_t>(storage) >= size;
    });
    return found;
}

std::vector<const Handle*> LinkCollector::Within(const void* storage, std::size_t size) const {
    return Inside(links, storage, size);
}

std::vector<const SoundName*> LinkCollector::SoundsWithin(const void* storage, std::size_t size) const {
    return Inside(sounds, storage, size);
}

}  // namespace Tarnvale
