#pragma once

#include "game/services/backend/cloud/CloudInstance.h"

// The game's way to its account and to the cloud copy of its save. Every callback is answered once.
namespace Tarnvale::Tools::CloudWrapper::Cloud {

// Of the current backend user; empty when there is none.
std::string UserId();
bool IsLoggedInToServer();

void SignInGameService(ConnectionMethod method, const Action& callback);
// Changes nothing when there is a user already.
void SignUpServerAsGuest(const Action& callback);
// Links the user to the game-service account, or switches to the user that holds it. After its time-out the change of
// user may still happen.
void SignInServerUsingGameService(const Action& callback);

// As last downloaded or set. Nothing while offline, without a user and without a cloud copy.
std::optional<std::string> CloudData();
// Reaches the server only with the next upload.
void SetCloudData(const std::string& text);
void DownloadCloudData(const SuccessCallback& callback);
void UploadCloudData(const SuccessCallback& callback);

void DownloadRemoteConfig(const Action& callback);
bool IsGameRequireUpdate();

template <class T>
T GetRemoteConfigData(std::string_view key) {
    return CloudInstance::Instance().GetRemoteConfigData<T>(key);
}

}  // namespace Tarnvale::Tools::CloudWrapper::Cloud
