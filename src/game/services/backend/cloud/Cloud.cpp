/*
 * Gives the game plain functions over the one CloudInstance. Requests go through its methods,
 * while queries about the user and the save text go straight to BackendAuthenticator once the
 * instance is there.
 */
#include "game/services/backend/cloud/Cloud.h"

#include "game/services/backend/cloud/BackendAuthenticator.h"

namespace Tarnvale::Tools::CloudWrapper::Cloud {

std::string UserId() {
    // Called for its effect: if the instance has to be created, its OnCreated sets up the backend
    // agent that the next line reads.
    CloudInstance::Instance();
    return BackendAuthenticator::UserId();
}

bool IsLoggedInToServer() {
    CloudInstance::Instance();
    return BackendAuthenticator::IsConnectedToBackend();
}

void SignInGameService(ConnectionMethod method, const Action& callback) {
    CloudInstance::Instance().SignInGameService(method, callback);
}

void SignUpServerAsGuest(const Action& callback) {
    CloudInstance::Instance().SignUpServerAsGuest(callback);
}

void SignInServerUsingGameService(const Action& callback) {
    CloudInstance::Instance().SignInServerUsingGameService(callback);
}

std::optional<std::string> CloudData() {
    CloudInstance::Instance();
    return BackendAuthenticator::UserData();
}

void SetCloudData(const std::string& text) {
    CloudInstance::Instance();
    BackendAuthenticator::SetUserData(text);
}

void DownloadCloudData(const SuccessCallback& callback) {
    CloudInstance::Instance().DownloadCloudData(callback);
}

void UploadCloudData(const SuccessCallback& callback) {
    CloudInstance::Instance().UploadCloudData(callback);
}

void DownloadRemoteConfig(const Action& callback) {
    CloudInstance::Instance().DownloadRemoteConfig(callback);
}

// Judges by the configuration the agent holds now, so DownloadRemoteConfig should have answered
// before this is asked.
bool IsGameRequireUpdate() {
    return CloudInstance::Instance().IsGameRequireUpdate();
}

}  // namespace Tarnvale::Tools::CloudWrapper::Cloud
