/*
 * Moves user data and the remote configuration between the backend agent and the cloud wrapper.
 * Initialize creates the agent if needed. Transfers reduce the backend's code to a success flag,
 * while the configuration fetch reports no outcome and leaves its values to be read through
 * RemoteConfigText.
 */
#include "game/services/backend/cloud/BackendManager.h"

#include "game/services/LogText.h"
#include "game/services/backend/BackendAgent.h"
#include "game/services/backend/cloud/Logger.h"
#include "game/services/backend/cloud/Utility.h"

namespace Tarnvale::Tools::CloudWrapper::BackendManager {

using namespace Backend;
using namespace Utility;

namespace {

// The step keeps `direction` as a view until the answer comes, so it must point to text that lasts
// that long, as the literals passed below do.
onBEDelegate OnTransferDone(std::string_view direction, const SuccessCallback& callback) {
    const auto step = [direction, callback](BECode code, BackendErrorCode, const std::string&) {
        Logger::PrintLog("{} user data done... success? {}", direction, LogText::Of(code == BECode::SUCCESS));
        callback(code == BECode::SUCCESS);
    };
    return {WholeRun(), Queued(step)};
}

}  // namespace

void Initialize() {
    BackendAgent::createInstanceIfNeed();
}

void DownloadUserData(const SuccessCallback& callback) {
    BackendAgent::Instance().syncCurrentUser(OnTransferDone("Download", callback));
}

void UploadUserData(const SuccessCallback& callback) {
    BackendAgent::Instance().saveUserData(OnTransferDone("Upload", callback));
}

// The callback is not queued here and is called after a failure too, so a caller cannot take the
// call as proof of new values.
void DownloadRemoteConfig(const Action& callback) {
    Logger::PrintLog("Getting Remote Config...");
    const auto step = [callback](BECode code, BackendErrorCode, const std::string&) {
        Logger::PrintLog("Get remote config done... success? {}", LogText::Of(code == BECode::SUCCESS));
        callback();
    };
    BackendAgent::Instance().syncConfigFile({WholeRun(), step});
}

std::string RemoteConfigText(std::string_view key) {
    return BackendAgent::Instance().currentBackendConfig()[key].ToString();
}

}  // namespace Tarnvale::Tools::CloudWrapper::BackendManager
