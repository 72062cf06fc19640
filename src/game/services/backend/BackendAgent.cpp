#include "game/services/backend/BackendAgent.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "game/services/backend/BackendSetting.h"
#include "game/services/backend/auth/BackendAuthUtils.h"
#include "game/services/dispatch/MainThreadDispatcher.h"
#include "game/services/dispatch/ServiceHost.h"
#include "platform/backend/BackendClient.h"

namespace Backend {

using namespace Tarnvale;
using namespace Corvantis::Common;
using enum BECode;

namespace {

const Platform::BackendUser* CurrentUser() {
    return Platform::BackendClient::Current().CurrentUser();
}

}  // namespace

BackendAgent& BackendAgent::Instance() {
    if (!RegisteredInstance<BackendAgent>()) createInstanceIfNeed();
    return *RegisteredInstance<BackendAgent>();
}

void BackendAgent::createInstanceIfNeed() {
    if (!RegisteredInstance<BackendAgent>()) {
        auto& agent = FindOrCreateHost("BackendHost").Add<BackendAgent>();
        RegisteredInstance<BackendAgent>() = agent;

        const BackendServerSet set = BackendSetting::CurrentServerSet();
        if (BackendSetting::isLogging()) Log::Info("Use Set Name: {}", set.name);
        agent.init(set.appId, set.clientKey, set.server);
    }
    MainThreadDispatcher::CreateInstanceIfNeeded();
}

void BackendAgent::OnCreated() {
    if (RegisteredInstance<BackendAgent>()) return GetObject().Destroy();
    World::Current().KeepAcrossScenes(GetObject());
}

void BackendAgent::init(Text appId, Text clientKey, Text server) {
    Platform::BackendClient::Current().Initialize(appId, server, clientKey);
    BackendAuthUtils::Initialize();
}

bool BackendAgent::IsCurrentUserAvailable() const {
    return CurrentUser() != nullptr;
}

bool BackendAgent::IsConnectionReachable() const {
    return Platform::ServiceConnection::Current().isReachable;
}

bool BackendAgent::IsUserDataAuthenticated() const {
    return CurrentUser() && CurrentUser()->IsAuthenticated();
}

bool BackendAgent::IsUserDataAvailable() const {
    return CurrentUser() && CurrentUser()->isDataAvailable;
}

std::string BackendAgent::CurrentObjectId() const {
    return CurrentUser() ? CurrentUser()->objectId : "";
}

BECode BackendAgent::checkTaskComplete(const BackendTask& task, BackendErrorCode& error, std::string& text) {
    error = NO_BACKEND_ERROR;
    text = task.IsCancelled() ? "Task Cancelled." : "";
    if (!task.IsFaulted()) return task.IsCancelled() ? BE_CANCELLED : SUCCESS;
    if (task.Errors().empty()) {
        Log::Warning("[BackendAgent]InnerExceptions Count = 0");
        return BE_NO_EXCEPTION;
    }
    error = task.Errors().front().code.value_or(NO_BACKEND_ERROR);
    text = task.Errors().front().message;
    return BE_ERRORCODE;
}

bool BackendAgent::require(bool holds, BECode otherwise, std::string_view text, Callback callback) {
    if (!holds) callback(otherwise, NO_BACKEND_ERROR, std::string(text));
    return holds;
}

bool BackendAgent::checkHasInternet(Callback callback) const {
    return require(IsConnectionReachable(), NO_CONNECTION, "No Internet Connection", callback);
}

bool BackendAgent::checkIsNoUser(Callback callback) const {
    return require(!IsCurrentUserAvailable(), USER_ALREADY_LOGIN, "User already Login", callback);
}

bool BackendAgent::checkIsUserLogin(Callback callback) const {
    return require(IsCurrentUserAvailable(), USER_NO_LOGIN, "User no Login", callback);
}

bool BackendAgent::checkIsUserAuthenticated(Callback callback) const {
    return require(IsUserDataAuthenticated(), USER_DATA_NOT_AUTHENTICATED, "User Data Not Authenticated", callback);
}

bool BackendAgent::checkIsUserLinked(BackendAccountType type, Callback callback) const {
    return require(isUserLinked(type), USER_NOT_LINKED, fmt::format("User Not Linked to {}", EnumName(type)), callback);
}

bool BackendAgent::checkIsUserUnlinked(BackendAccountType type, Callback callback) const {
    const std::string text = fmt::format("User already Linked to {}", EnumName(type));
    return require(!isUserLinked(type), USER_ALREADY_LINKED, text, callback);
}

bool BackendAgent::checkCredentials(Required arguments, std::string_view missingText, Callback callback) {
    return require(std::ranges::none_of(arguments, &std::string_view::empty), MISSING_CREDENTIAL, missingText,
                   callback);
}

void BackendAgent::run(Callback callback, const Start& start, FollowUp followUp) {
    BackendTask task;
    try {
        task = start();
    } catch (const std::exception& failure) {
        return callback(TRY_CATCH_ERROR, NO_BACKEND_ERROR, failure.what());
    }
    task.WhenDone(UntilDestroyed(), [callback, followUp](const BackendTask& done) {
        MainThreadDispatcher::Instance().enqueue([=] {
            BackendErrorCode error;
            std::string text;
            const BECode code = checkTaskComplete(done, error, text);
            callback(followUp ? followUp(code, done) : code, error, text);
        });
    });
}

}  // namespace Backend
