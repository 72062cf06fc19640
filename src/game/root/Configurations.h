#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "game/core/config/GameParameters.h"
#include "game/core/singletons/ComponentSingleton.h"
#include "game/core/unlocks/FeatureUnlockList.h"

namespace Tarnvale {
class Content;
template <class Row>
struct ContentRows;
}  // namespace Tarnvale

namespace Tarnvale::Hollowmere {

// The game's balance: the tuning record, and one list of rows for each type of configuration record.
class Configurations : public ComponentSingleton<Configurations, WhenMissing::Throw> {
public:
    // Where the content is read from; empty for the assets that come with the program.
    std::string assetDirectory;
    Hollowmere::GameParameters gameParameters;
    FeatureUnlockList featureUnlocks;

    // Throws ContentError.
    void LoadConfigFromFiles();
    void Construct() { LoadConfigFromFiles(); }
    void Initialize() {}

    static const Hollowmere::GameParameters& GameParameters() { return Instance().gameParameters; }

    // Each other record of the content, one of each type, found by its type so that this header, which every folder
    // includes, names none of the folders that own them: `Record<SpecialOfferEditor>()`, the products of the store
    // `Record<std::vector<StoreItemConfig>>()`. One that has not been loaded is empty.
    template <class T>
    static T& Record() {
        return Instance().Kept<T>();
    }

    // The rows of data/<the name of T>/, in play order. They stay where they are for as long as the root lives.
    template <class T>
    static const std::vector<T>& GetArray() {
        static const std::vector<T> none;
        const void* rows = Instance().FindArray(typeid(T));
        return rows ? *static_cast<const std::vector<T>*>(rows) : none;
    }

private:
    template <class T>
    T& Kept() {
        std::shared_ptr<void>& kept = records[typeid(T)];
        if (!kept) kept = std::make_shared<T>();
        return *static_cast<T*>(kept.get());
    }
    template <class T>
    ContentRows<T> LoadArray(const Content& content);
    const void* FindArray(const std::type_info& type) const;

    std::map<std::type_index, std::shared_ptr<void>> arrays;
    std::map<std::type_index, std::shared_ptr<void>> records;
};

}  // namespace Tarnvale::Hollowmere
