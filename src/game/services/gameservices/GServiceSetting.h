#pragma once

#include <string>

namespace Tarnvale {
class FieldList;
struct ContentPlace;
}  // namespace Tarnvale

namespace Corvantis::GService {

// The switches and keys of the game services.
struct GServiceSetting {
    static constexpr std::string_view settingAssetsName = "gserviceSetting";
    static constexpr std::string_view VERSION_CODE = "1.3.2";

    bool isLoggingEnabled = false;
    bool isUseAutoLogin = false;
    bool isUseCloudSave = false;
    bool isUseCloudSaveEncrypted = false;
    bool isEnableAuthData = false;
    bool isAuthDataOfflineAccess = false;
    bool isAutoRetrieveAchv = false;
    bool isEnableOsSignIn = true;
    // These three are Base64. Another `randomKey` (the cipher's pass phrase) cannot read what this one encrypted, and
    // another `webClientId` changes every player's auth code.
    std::string randomKey;
    std::string webClientId;
    std::string appId;

    static GServiceSetting& Instance();

    static bool isLogging() { return Instance().isLoggingEnabled; }
    static bool isAutoLogin() { return Instance().isUseAutoLogin; }
    static bool isCloudSave() { return Instance().isUseCloudSave; }
    static bool isCloudSaveEncrypted() { return Instance().isUseCloudSaveEncrypted; }
    static bool isEnableAuthDataRetrieve() { return Instance().isEnableAuthData; }
    static bool isOfflineAccess() { return Instance().isAuthDataOfflineAccess; }
    static bool isAutoRetrieveAchievement() { return Instance().isAutoRetrieveAchv; }
    static bool isOsSignInEnabled() { return Instance().isEnableOsSignIn; }
    // As stored; the other two are decoded.
    static std::string RKey() { return Instance().randomKey; }
    static std::string WebClientId();
    static std::string AppId();

    void Fields(Tarnvale::FieldList& f);
    void Validate(const Tarnvale::ContentPlace& place) const;
};

}  // namespace Corvantis::GService
