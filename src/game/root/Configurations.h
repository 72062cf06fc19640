#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "game/core/config/GameParameters.h"
#include "game/core/singletons/ComponentSingleton.h"
#include "game/core/unlocks/FeatureUnlockList.h"
#include "game/features/shop/IAPItemsEditor.h"
#include "game/features/shop/store/StoreItemConfig.h"
#include "game/features/specialoffers/SpecialOfferConfig.h"
#include "game/progression/achievements/AchievementConfig.h"
#include "game/progression/chapters/PlayerProgression.h"
#include "game/tutorials/TutorialConfigList.h"
#include "game/tutorials/sequences/dialogue/CharacterEditor.h"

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
    PlayerProgressionEditor chapters;
    AchievementConfig achievements;
    CharacterEditor characters;
    IAPItemsEditor catalogue;
    std::vector<Tools::IAP::StoreItemConfig> storeItemConfigs;  // the products of the store
    SpecialOfferEditor specialOffers;
    FeatureUnlockList featureUnlocks;
    TutorialConfigList tutorialUnlocks;

    // Throws ContentError.
    void LoadConfigFromFiles();
    void Construct() { LoadConfigFromFiles(); }
    void Initialize() {}

    static const Hollowmere::GameParameters& GameParameters() { return Instance().gameParameters; }

    // The rows of data/<the name of T>/, in play order. They stay where they are for as long as the root lives.
    template <class T>
    static const std::vector<T>& GetArray() {
        static const std::vector<T> none;
        const void* rows = Instance().FindArray(typeid(T));
        return rows ? *static_cast<const std::vector<T>*>(rows) : none;
    }

private:
    template <class T>
    ContentRows<T> LoadArray(const Content& content);
    const void* FindArray(const std::type_info& type) const;

    std::map<std::type_index, std::shared_ptr<void>> arrays;
};

}  // namespace Tarnvale::Hollowmere
