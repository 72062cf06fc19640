#pragma once

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/services/backend/BECode.h"
#include "game/services/backend/cloud/CloudAuthData.h"

namespace Tarnvale::Tools::CloudWrapper::Demo {

// A test panel for the three layers under the cloud features: the game service, the backend and the cloud facade.
// Every action writes one line to the label and to the log, with its secrets masked.
class CloudDemo : public Component {
public:
    Link<Text> logText;

    Link<Button> loginButton;
    Link<Button> logoutButton;
    Link<Button> isLoggedInButton;
    Link<Button> getAccountIdButton;
    Link<Button> getAccountNameButton;
    Link<Button> getAuthDataButton;

    Link<Text> objectId;
    Link<Button> checkBackendSignedInButton;
    Link<Button> checkBackendLinkedButton;
    Link<Button> signInButton;
    Link<Button> signOutButton;
    Link<Button> linkToGSButton;
    Link<Button> isAccountNullButton;
    Link<Button> syncCurrentUserButton;
    Link<Button> getUserDataButton;
    Link<Button> setUserDataButton;
    Link<Button> saveUserDataButton;
    Link<TextField> userDataKey;
    Link<TextField> userDataValue;

    Link<Button> autoConnectGSButton;
    Link<Button> forceConnectGSButton;
    Link<Button> signUpGuestButton;
    Link<Button> connectUsingGameServiceButton;
    Link<Button> cloudIsLoggedInButton;
    Link<Button> cloudGetUserIdButton;
    Link<Button> cloudDownloadData;
    Link<Button> cloudUploadData;
    Link<Button> cloudGetUserData;
    Link<Button> cloudSetUserData;
    Link<Button> cloudSyncRemoteConfig;
    Link<Button> cloudGetConfig;
    Link<TextField> cloudUserDataField;
    Link<TextField> cloudRemoteConfigKey;

    std::string accountId;
    std::optional<CloudAuthData> authData;
    std::string gameSceneName;
    Link<Button> goToGameButton;

    // Shows the line and logs it.
    void Log(const std::string& line);

private:
    void OnStarted() override;
    void OnEnabled() override;

    void BindGameService();
    void BindBackend();
    void BindCloud();
    void Bind(Button& button, std::function<void()> handler) const;

    void GetAuthData();
    void SignInBackend();
    void LinkToGS();
    void CheckBackendLinked();
    void RefreshObjectId();
    // The line of a backend result, and a new object id after a success.
    Backend::onBEDelegate Answer(std::string label, bool refreshes = false);
    // The same, queued on the dispatcher first.
    Backend::onBEDelegate QueuedAnswer(std::string label);
};

}  // namespace Tarnvale::Tools::CloudWrapper::Demo
