#pragma once

#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Ref.h"

namespace Tarnvale::Hollowmere {

// The base of a configuration asset that is reached by its class. An asset counts as loaded for as long as it exists.
template <class T>
class AssetSingleton {
public:
    AssetSingleton(const AssetSingleton&) = delete;
    AssetSingleton& operator=(const AssetSingleton&) = delete;

    // The first one that is still loaded, or null.
    static T* Instance() {
        auto& assets = Slot<Loaded>().assets;
        std::erase_if(assets, [](const Ref<AssetSingleton>& asset) { return !asset; });
        return assets.empty() ? nullptr : static_cast<T*>(assets.front().Get());
    }

    const Lifetime& UntilDestroyed() { return life.Current(); }

protected:
    AssetSingleton() { Slot<Loaded>().assets.emplace_back(*this); }
    ~AssetSingleton() = default;

private:
    struct Loaded {
        std::vector<Ref<AssetSingleton>> assets;
    };

    Scope life;
};

}  // namespace Tarnvale::Hollowmere
