#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace Corvantis::LUMO {

namespace LUMODefine {

// The edge from which a page comes in.
enum class AnimationType { FromBottom, FromTop, FromLeft, FromRight };
ENUM_NAMES(AnimationType, FromBottom, FromTop, FromLeft, FromRight);

}  // namespace LUMODefine

using LUMODefine::AnimationType;

// A place where an interstitial may be shown, as the game calls it and as the plug-in does.
struct InterstitialData {
    std::string Location;
    std::string LocationKey;

    void Fields(Tarnvale::FieldList& f);
};

// The settings of the cross-promotion service.
struct LUMOSetting {
    static constexpr char settingAssetsName[] = "lumoSettings";
    static constexpr char VERSION[] = "1.3.2";

    static LUMOSetting& Instance();

    bool isLoggingEnabled = false;
    std::string gameId;
    std::string urlScheme;
    bool isAutoCacheMoreGame = true;
    bool isCacheMoreGameOnStartOnly = true;
    bool isAutoCacheInterstitial = true;
    AnimationType moreGameAnimationType = AnimationType::FromBottom;
    AnimationType interstitialAnimationType = AnimationType::FromBottom;
    std::vector<InterstitialData> Interstitials;

    bool isLogging() const { return isLoggingEnabled; }
    const std::string& GameId() const { return gameId; }
    const std::string& UrlScheme() const { return urlScheme; }
    bool isAutoCachedMoreGame() const { return isAutoCacheMoreGame; }
    bool isAutoCachedMoreGameOnStart() const { return isCacheMoreGameOnStartOnly; }
    bool isAutoCachedInterstitial() const { return isAutoCacheInterstitial; }
    AnimationType MoreGameAnimationType() const { return moreGameAnimationType; }
    AnimationType InterstitialAnimationType() const { return interstitialAnimationType; }
    std::vector<std::string> InterstitialsLocationList() const;

    // For this run only.
    void setDebugMode(bool isOn) { isLoggingEnabled = isOn; }
    void setAutoCacheMoreGame(bool isOn) { isAutoCacheMoreGame = isOn; }
    void setAutoCacheInterstitial(bool isOn) { isAutoCacheInterstitial = isOn; }

    // Empty, with a warning, for a name that is not listed.
    std::string getLocationKeyFromName(const std::string& name) const;

    void Fields(Tarnvale::FieldList& f);
};

}  // namespace Corvantis::LUMO
