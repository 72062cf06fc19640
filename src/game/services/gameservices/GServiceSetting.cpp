/*
 * Gives access to the one settings record of the game services, lists its fields and checks that
 * the three keys are Base64 text. The record keeps the keys in their stored form; WebClientId and
 * AppId decode theirs again at each call.
 */
#include "game/services/gameservices/GServiceSetting.h"

#include "engine/crypto/Encoding.h"
#include "game/services/ServiceSettings.h"
#include "game/services/dispatch/CorvantisUtils.h"

namespace Corvantis::GService {

using namespace Tarnvale;

GServiceSetting& GServiceSetting::Instance() {
    return ServiceSettings<GServiceSetting>(settingAssetsName);
}

std::string GServiceSetting::WebClientId() {
    return Common::CorvantisUtils::get64(Instance().webClientId);
}

std::string GServiceSetting::AppId() {
    return Common::CorvantisUtils::get64(Instance().appId);
}

// These names are the keys of the stored settings, so renaming one means changing the stored
// settings as well.
void GServiceSetting::Fields(FieldList& f) {
    f("isLoggingEnabled", isLoggingEnabled);
    f("isUseAutoLogin", isUseAutoLogin);
    f("isUseCloudSave", isUseCloudSave);
    f("isUseCloudSaveEncrypted", isUseCloudSaveEncrypted);
    f("isEnableAuthData", isEnableAuthData);
    f("isAuthDataOfflineAccess", isAuthDataOfflineAccess);
    f("isAutoRetrieveAchv", isAutoRetrieveAchv);
    f("isEnableOsSignIn", isEnableOsSignIn);
    f("randomKey", randomKey);
    f("webClientId", webClientId);
    f("appId", appId);
}

void GServiceSetting::Validate(const ContentPlace& place) const {
    // Checks the encoding alone; a well-formed but wrong key passes.
    place.Require(Encoding::FromBase64(randomKey).has_value(), "randomKey", "expected Base64");
    place.Require(Encoding::FromBase64(webClientId).has_value(), "webClientId", "expected Base64");
    place.Require(Encoding::FromBase64(appId).has_value(), "appId", "expected Base64");
}

}  // namespace Corvantis::GService
