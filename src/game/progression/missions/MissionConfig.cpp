/*
 * Starts a mission from its config, words its description, and lists and checks its fields.
 */
#include "game/progression/missions/MissionConfig.h"

#include "game/lessons/TutorialTemplates.h"

#include "engine/text/Localization.h"
#include "game/economy/assets/LocalizationLoader.h"
#include "game/progression/missions/MissionManager.h"

namespace Tarnvale::Hollowmere {

void MissionConfig::RunThisMission() const {
    // False starts the mission afresh: the saved progress goes back to 0.
    MissionManager::Instance().RunMission(*this, false);
}

std::string MissionConfig::Description() const {
    const std::string district = LocalizationLoader::GetDistrictLocalizeKey(target.typeId);
    // HasTerm decides by the term, not by the target's type, so a district that lacks a term also
    // gets the number.
    if (!HasTerm(district)) return Translate(missionDescriptionKey, target.target);
    return Translate(missionDescriptionKey, Translate(district));
}

void MissionConfig::Fields(FieldList& f) {
    f("name", name);
    f("icon", icon);
    f("missionDescriptionKey", missionDescriptionKey);
    f("passFTUE", passFTUE);
    f("target", target);
    f("reward", reward);
    f("nextTutorial", nextTutorial);
    f("onComplete", onComplete);
}

void MissionConfig::Validate(const ContentPlace& place) const {
    place.Require(!name.empty(), "name", "must not be empty");
    target.Validate(place);
    if (!nextTutorial.empty()) {
        place.Require(TutorialTemplates::Exists(nextTutorial), "nextTutorial", "is not a tutorial");
    }
    for (const std::string& asset : onComplete) {
        // ClaimMissionReward looks each name up with SharedAssets::Get and has no branch for an
        // unknown one, so this check covers it.
        place.Require(SharedAssets::Find(asset) != nullptr, "onComplete", "names no shared flag or event");
    }
}

}  // namespace Tarnvale::Hollowmere
