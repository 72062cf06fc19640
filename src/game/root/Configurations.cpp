/*
 * Loads the whole content in one pass, storing records and row lists by type and checking them
 * against each other on the way. LoadConfigFromFiles sets the order: whatever a check refers to is
 * loaded before it. LoadArray both stores the rows for GetArray and returns them with their
 * places, so that the checks can say where a bad row stands. FindArray is the untyped lookup
 * behind GetArray.
 */
#include "game/root/Configurations.h"

#include "engine/assets/Content.h"
#include "game/core/achievements/AchievementConfig.h"
#include "game/core/config/ContentChecks.h"
#include "game/economy/EconomyContent.h"
#include "game/economy/catalogue/IAPItemsEditor.h"
#include "game/features/shop/store/IAPWrapper.h"
#include "game/features/shop/store/StoreItemConfig.h"
#include "game/features/specialoffers/SpecialOfferConfig.h"
#include "game/lessons/TutorialConfigList.h"
#include "game/progression/chapters/ChapterContent.h"
#include "game/progression/chapters/PlayerProgression.h"
#include "game/progression/missions/MissionConfig.h"
#include "game/story/dialogue/CharacterEditor.h"
#include "game/tutorials/TutorialContent.h"
#include "game/tutorials/sequences/StoryContent.h"

namespace Tarnvale::Hollowmere {
// Answers the rows with their places, for the checks that need more than one row.
template <class T>
ContentRows<T> Configurations::LoadArray(const Content& content) {
    // The type name picks the folder to read, so renaming a row type also changes where its rows
    // are looked for.
    ContentRows<T> list = content.LoadRows<T>(TypeName<T>());
    // The rows are copied into a vector owned by the map. Loading the same type again replaces
    // that vector, and references that GetArray gave out earlier would then dangle.
    arrays[typeid(T)] = std::make_shared<std::vector<T>>(list.rows);
    return list;
}

void Configurations::LoadConfigFromFiles() {
    const Content content = assetDirectory.empty() ? Content::Shipped() : Content(assetDirectory);
    gameParameters = content.LoadRecord<Hollowmere::GameParameters>("GameParameters");
    // The assignment yields the stored record, so chapters refers to the kept object and not to a
    // temporary. The same holds for catalogue and characters.
    const auto& chapters = Kept<PlayerProgressionEditor>() =
        content.LoadRecord<PlayerProgressionEditor>("PlayerProgressionEditor");
    const auto& catalogue = Kept<IAPItemsEditor>() = content.LoadRecord<IAPItemsEditor>("IAPItemsEditor");
    // Read from an explicit path instead of a type name, and kept among the records as a vector,
    // so it is found with Record and not with GetArray.
    const auto products = content.LoadRows<Tools::IAP::StoreItemConfig>(Tools::IAP::IAPWrapperInstance::ITEMS_PATH);
    // Compares each product with the catalogue, which therefore has to be loaded first.
    products.Check([&catalogue](const Tools::IAP::StoreItemConfig& product, const ContentPlace& place) {
        product.RequireKnownItems(catalogue, place);
    });
    Kept<std::vector<Tools::IAP::StoreItemConfig>>() = products.rows;
    Kept<SpecialOfferEditor>() = content.LoadRecord<SpecialOfferEditor>("SpecialOfferEditor");
    Kept<AchievementConfig>() = content.LoadRecord<AchievementConfig>("AchievementConfig");
    const EconomyContent economy{
        .districts = LoadArray<DistrictConfig>(content),
        .milestones = LoadArray<MilestoneConfig>(content),
        .renovations = LoadArray<RenovationConfig>(content),
        .mayors = LoadArray<MayorConfig>(content),
        .heirloomUpgrades = LoadArray<HeirloomUpgradeConfig>(content),
        .boosters = LoadArray<BoosterConfig>(content),
        .crestSets = LoadArray<CrestSet>(content),
        .crests = LoadArray<Crest>(content),
        .lootBoxes = LoadArray<CrestLootBox>(content),
    };
    // Runs once all nine lists are in, because the checks may need more than one of them. The
    // economy object is kept for its districts, which the tutorial check uses further down.
    economy.Check();
    CheckChapterContent(LoadArray<PlayerLevelConfig>(content), chapters);
    const auto& characters = Kept<CharacterEditor>() = content.LoadRecord<CharacterEditor>("CharacterEditor");
    const ContentRows<Sequence> sequences = LoadArray<Sequence>(content);
    CheckStoryContent(sequences, characters, chapters);

    LoadArray<MissionConfig>(content).Check(
        [](const MissionConfig& mission, const ContentPlace& place) { RequireKnownDistrict(mission.target, place); });
    featureUnlocks = content.LoadRecord<FeatureUnlockList>("FeatureUnlockList");
    ContentPlace place = Content::PlaceOfRecord("FeatureUnlockList");
    for (const FeatureUnlockConfig& unlock : featureUnlocks.configs) {
        // The row is raised before the check, so the first entry is reported one row past the
        // place of the record, and the third three rows past it.
        ++place.row;
        RequireKnownDistrict(unlock.target, place);
    }
    Kept<TutorialConfigList>() = content.LoadRecord<TutorialConfigList>("TutorialConfigList");
    CheckTutorialContent(Kept<TutorialConfigList>(), economy.districts);
    // Comes last, when every record and list above is in place.
    ContentChecks::RunAll();
}

// The key and the stored vector come from the same T in LoadArray, which is what makes the cast in
// GetArray valid. An unloaded type is logged and gives null, which GetArray turns into an empty
// list.
const void* Configurations::FindArray(const std::type_info& type) const {
    const auto found = arrays.find(type);
    if (found != arrays.end()) return found->second.get();
    Log::Error("Type {} is not defined", TypeName(type));
    return nullptr;
}

}  // namespace Tarnvale::Hollowmere
