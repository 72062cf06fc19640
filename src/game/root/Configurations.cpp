#include "game/root/Configurations.h"

#include <algorithm>
#include <set>

#include "engine/assets/Content.h"
#include "game/economy/EconomyContent.h"
#include "game/features/noads/NoAdsProducts.h"
#include "game/features/shop/store/IAPWrapper.h"
#include "game/features/sides/SideFeatureContent.h"
#include "game/progression/missions/MissionConfig.h"
#include "game/tutorials/TutorialTemplates.h"
#include "game/tutorials/scripts/firstdistrict/TutorialSecondDistrict.h"
#include "game/tutorials/sequences/StoryContent.h"

namespace Tarnvale::Hollowmere {
namespace {

void RequireKnownDistrict(const TargetConfig& target, const ContentPlace& place) {
    if (!target.NamesADistrict()) return;
    const auto isNamed = [&target](const DistrictConfig& district) { return district.Id == target.typeId; };
    place.Require(std::ranges::any_of(Configurations::GetArray<DistrictConfig>(), isNamed), "typeId",
                  "is not a district");
}

}  // namespace

// Answers the rows with their places, for the checks that need more than one row.
template <class T>
ContentRows<T> Configurations::LoadArray(const Content& content) {
    ContentRows<T> list = content.LoadRows<T>(TypeName<T>());
    arrays[typeid(T)] = std::make_shared<std::vector<T>>(list.rows);
    return list;
}

void Configurations::LoadConfigFromFiles() {
    const Content content = assetDirectory.empty() ? Content::Shipped() : Content(assetDirectory);
    gameParameters = content.LoadRecord<Hollowmere::GameParameters>("GameParameters");
    chapters = content.LoadRecord<PlayerProgressionEditor>("PlayerProgressionEditor");
    catalogue = content.LoadRecord<IAPItemsEditor>("IAPItemsEditor");
    const auto products = content.LoadRows<Tools::IAP::StoreItemConfig>(Tools::IAP::IAPWrapperInstance::ITEMS_PATH);
    products.Check([this](const Tools::IAP::StoreItemConfig& product, const ContentPlace& place) {
        product.RequireKnownItems(catalogue, place);
    });
    storeItemConfigs = products.rows;
    CheckNoAdsProducts(gameParameters, storeItemConfigs);
    specialOffers = content.LoadRecord<SpecialOfferEditor>("SpecialOfferEditor");
    specialOffers.Check(storeItemConfigs);
    achievements = content.LoadRecord<AchievementConfig>("AchievementConfig");
    const ContentRows<DistrictConfig> districts = LoadArray<DistrictConfig>(content);
    districts.Check([](const DistrictConfig& district, const ContentPlace& place) {
        if (district.Id != SecondDistrictTutorial::District) return;
        place.Require(district.InitCost <= SecondDistrictTutorial::Coins, "InitCost",
                      "is more than the second-district tutorial gives");
    });
    const EconomyContent economy{
        .districts = districts,
        .milestones = LoadArray<MilestoneConfig>(content),
        .renovations = LoadArray<RenovationConfig>(content),
        .mayors = LoadArray<MayorConfig>(content),
        .heirloomUpgrades = LoadArray<HeirloomUpgradeConfig>(content),
        .boosters = LoadArray<BoosterConfig>(content),
        .playerLevels = LoadArray<PlayerLevelConfig>(content),
        .crestSets = LoadArray<CrestSet>(content),
        .crests = LoadArray<Crest>(content),
        .lootBoxes = LoadArray<CrestLootBox>(content),
    };
    economy.Check(chapters);
    characters = content.LoadRecord<CharacterEditor>("CharacterEditor");
    const ContentRows<Sequence> sequences = LoadArray<Sequence>(content);
    CheckStoryContent(sequences, characters, chapters);
    std::set<std::string> sequenceIds;
    for (const Sequence& sequence : sequences.rows) sequenceIds.insert(sequence.Id);
    CheckSideFeatureContent(gameParameters, catalogue, sequenceIds);

    LoadArray<MissionConfig>(content).Check(
        [](const MissionConfig& mission, const ContentPlace& place) { RequireKnownDistrict(mission.target, place); });
    featureUnlocks = content.LoadRecord<FeatureUnlockList>("FeatureUnlockList");
    ContentPlace place = Content::PlaceOfRecord("FeatureUnlockList");
    for (const FeatureUnlockConfig& unlock : featureUnlocks.configs) {
        ++place.row;
        RequireKnownDistrict(unlock.target, place);
    }
    tutorialUnlocks = content.LoadRecord<TutorialConfigList>("TutorialConfigList");
    place = Content::PlaceOfRecord("TutorialConfigList");
    for (const TutorialConfig& unlock : tutorialUnlocks.items) {
        ++place.row;
        RequireKnownDistrict(unlock.target, place);
        place.Require(TutorialTemplates::Exists(unlock.tutorial), "tutorial", "is not a tutorial");
    }
}

const void* Configurations::FindArray(const std::type_info& type) const {
    const auto found = arrays.find(type);
    if (found != arrays.end()) return found->second.get();
    Log::Error("Type {} is not defined", TypeName(type));
    return nullptr;
}

}  // namespace Tarnvale::Hollowmere
