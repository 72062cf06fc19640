/*
 * Gives access to the shared cross-promotion settings, names their fields for loading, and
 * translates the game's location names into the plug-in's keys.
 */
#include "game/services/crosspromo/lumo/LUMOSetting.h"

#include "engine/base/Log.h"
#include "game/services/ServiceSettings.h"

namespace Corvantis::LUMO {

void InterstitialData::Fields(Tarnvale::FieldList& f) {
    f("Location", Location);
    f("LocationKey", LocationKey);
}

LUMOSetting& LUMOSetting::Instance() {
    // Returned by reference, so a setter called by one user changes what the others read.
    return Tarnvale::ServiceSettings<LUMOSetting>(settingAssetsName);
}

std::vector<std::string> LUMOSetting::InterstitialsLocationList() const {
    std::vector<std::string> keys;
    // Keeps the order of the settings and any repeated keys.
    for (const InterstitialData& each : Interstitials) keys.push_back(each.LocationKey);
    return keys;
}

std::string LUMOSetting::getLocationKeyFromName(const std::string& name) const {
    for (const InterstitialData& each : Interstitials) {
        // The match is exact and case-sensitive, and the first entry wins: if two entries share a
        // `Location`, the second one's key is never returned here.
        if (each.Location == name) return each.LocationKey;
    }
    Tarnvale::Log::Warning("Location Name is not define: {}", name);
    return {};
}

void LUMOSetting::Fields(Tarnvale::FieldList& f) {
    f("isLoggingEnabled", isLoggingEnabled);
    f("gameId", gameId);
    f("urlScheme", urlScheme);
    f("isAutoCacheMoreGame", isAutoCacheMoreGame);
    f("isCacheMoreGameOnStartOnly", isCacheMoreGameOnStartOnly);
    f("isAutoCacheInterstitial", isAutoCacheInterstitial);
    f("moreGameAnimationType", moreGameAnimationType);
    f("interstitialAnimationType", interstitialAnimationType);
    f("Interstitials", Interstitials);
}

}  // namespace Corvantis::LUMO
