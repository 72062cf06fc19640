/*
 * Wraps the game-service agent for the cloud wrapper: signing in, login state, account id and auth
 * data. Initialize creates the agent if needed, and the answers to SignIn and GetAuthData go
 * through the dispatcher before they reach the caller.
 */
#include "game/services/backend/cloud/GameServiceAuthenticator.h"

#include "engine/assets/Fields.h"
#include "game/services/LogText.h"
#include "game/services/backend/cloud/Logger.h"
#include "game/services/backend/cloud/Utility.h"
#include "game/services/gameservices/GameAgent.h"

namespace Tarnvale::Tools::CloudWrapper::GameServiceAuthenticator {

using namespace Corvantis::GService;
using namespace Utility;

void Initialize() {
    GameAgent::createInstanceIfNeed();
}

void SignIn(const CodeCallback& callback) {
    GameAgent::Instance().setupClient();
    Logger::PrintLog("Connecting to GS. Is GS Logined? {}", LogText::Of(IsGameServiceLoggedIn()));
    GameAgent::Instance().connect({WholeRun(), Queued(callback)});
}

bool IsGameServiceLoggedIn() {
    return GameAgent::Instance().isLogined();
}

std::string AccountId() {
    return GameAgent::Instance().getGoogleId();
}

void GetAuthData(const ServiceCallback<std::optional<CloudAuthData>>& callback) {
    const auto read = [callback](GSCode code, const std::string& text) {
        Logger::PrintLog("Auth data return code : {}", EnumName(code));
        CloudAuthData authData;
        // ReadRecord returns true when reading fails. Unreadable text therefore gives nullopt just
        // as a refused request does, and the caller never sees a half-filled record.
        if (code != GSCode::SUCCESS || ReadRecord(text, authData)) return callback(std::nullopt);
        Logger::PrintLog("Auth data received");
        callback(authData);
    };
    GameAgent::Instance().getAuthData({WholeRun(), Queued(read)}, false);
}

}  // namespace Tarnvale::Tools::CloudWrapper::GameServiceAuthenticator
