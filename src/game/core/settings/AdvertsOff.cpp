/*
 * Keeps a pointer to one flag owned elsewhere, and answers with a fallback that stays false while
 * none is registered.
 */
#include "game/core/settings/AdvertsOff.h"

#include "engine/scene/Engine.h"

namespace Tarnvale::Hollowmere::AdvertsOff {
namespace {

struct Registered {
    const Reactive<bool>* flag = nullptr;
    Reactive<bool> never{false};
};

}  // namespace

const Reactive<bool>& Flag() {
    const Registered& registered = Slot<Registered>();
    return registered.flag ? *registered.flag : registered.never;
}

void Register(const Reactive<bool>& flag) {
    Slot<Registered>().flag = &flag;
}

void Unregister(const Reactive<bool>& flag) {
    Registered& registered = Slot<Registered>();
    // Only the flag registered now is taken back, so an owner that goes late does not remove its
    // successor's.
    if (registered.flag == &flag) registered.flag = nullptr;
}

}  // namespace Tarnvale::Hollowmere::AdvertsOff
