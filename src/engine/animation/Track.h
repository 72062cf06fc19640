#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/Numbers.h"
#include "engine/tween/Ease.h"

namespace Tarnvale {

// A value keyed over time. The first key holds before it, and the last one after it.
template <class T>
struct Track {
    struct Key {
        float time = 0;
        T value{};
        std::optional<Ease> ease;  // towards the next key; with none the value holds until then
    };

    std::vector<Key> keys;

    T At(float time, T unkeyed) const {
        if (keys.empty()) return unkeyed;
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& key = *std::prev(next);
        if (next == keys.end() || !key.ease) return key.value;
        return Lerp(key.value, next->value, Progress(*key.ease, (time - key.time) / (next->time - key.time)));
    }
};

}  // namespace Tarnvale
