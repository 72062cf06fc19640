#pragma once

#include "engine/assets/Fields.h"
#include "game/services/backend/cloud/CloudTypes.h"

// The cloud wrapper's backend data side.
namespace Tarnvale::Tools::CloudWrapper::BackendManager {

void Initialize();
void DownloadUserData(const SuccessCallback& callback);
void UploadUserData(const SuccessCallback& callback);
void DownloadRemoteConfig(const Action& callback);

// The JSON text of a value of the last fetched configuration.
std::string RemoteConfigText(std::string_view key);

// An empty T when the key is absent or its value is no T.
template <class T>
T GetRemoteConfigData(std::string_view key) {
    T value{};
    return ReadRecord(RemoteConfigText(key), value) ? T{} : value;
}

}  // namespace Tarnvale::Tools::CloudWrapper::BackendManager
