/*
 * Calls named server functions and turns their answers into callbacks. startCloudCall runs one
 * call as a coroutine that polls its task once a frame, then hands over code, error, text and
 * result. The account methods put OnReply between that result and their own callback: it reads
 * status and message into a Reply, and each method decides how a nonzero status is reported.
 * Arguments and login are checked first, and a refusal there starts no call.
 */
#include "engine/base/Log.h"
#include "game/services/LogText.h"
#include "game/services/backend/BackendAgent.h"
#include "game/services/backend/BackendSetting.h"
#include "platform/backend/BackendClient.h"

namespace Backend {

using namespace Tarnvale;
using enum BECode;

namespace {

// Null becomes an empty text and a string goes through StringOr; other kinds are written out by
// ToString, so a message of any kind can be passed on as text.
std::string AsText(const Json& value) {
    return value.IsString() || value.IsNull() ? value.StringOr("") : value.ToString();
}

// What a named server function answered. `status` and `message` count only when `code` is SUCCESS.
struct Reply {
    BECode code;
    BackendErrorCode error;
    std::string text;
    int status = 0;
    Json message;

    // True for SUCCESS with status 3; false for a failed call, whose status stays at 0 and whose
    // own code is reported instead.
    bool HasFailedStatus() const { return code == SUCCESS && status != 0; }
};

// A reply without a status is a failed call.
onBECloudDelegate<Json> OnReply(Lifetime owner, std::string_view logName, std::function<void(const Reply&)> handler) {
    // Copies the view, not its characters, so logName must outlive the call; the callers here pass
    // literals.
    return {owner, [=](BECode code, BackendErrorCode error, const std::string& text, const Json& result) {
                if (code != SUCCESS) return handler({code, error, text});
                if (BackendSetting::isLogging()) Log::Info("CloudCode=> Func Name: {}", logName);
                int status = 0;
                // A true value from ReadRecord means that no number was read. Without this branch
                // status would keep its 0 and the reply would pass for a success.
                if (ReadRecord(result["status"].ToString(), status)) {
                    return handler({BE_ERRORCODE, error, "The reply has no status"});
                }
                handler({code, error, text, status, result["message"]});
            }};
}

void LogResult(std::string_view name, const Json& result) {
    const std::string text = AsText(result);
    const bool holdsToken = text.find("sessionToken") != std::string::npos;
    Log::Info("CloudCode=> Func Name: {}, Result: {}", name, holdsToken ? LogText::Masked(text) : text);
}

}  // namespace

void BackendAgent::startCloudCall(Text name, const Json& parameters, const onBECloudDelegate<Json>& callback) {
    StartRoutine(UntilDestroyed(), callCloudRoutine(name, parameters, callback));
}

// Taken by value because the coroutine can outlive startCloudCall: references to its arguments
// could dangle after the first co_await.
Routine BackendAgent::callCloudRoutine(std::string name, Json parameters, onBECloudDelegate<Json> callback) {
    BackendTask task;
    // CallFunction can throw before there is a task to poll, so the callback is told here and the
    // routine ends.
    try {
        task = Platform::BackendClient::Current().CallFunction(name, parameters);
    } catch (const std::exception& failure) {
        callback(TRY_CATCH_ERROR, NO_BACKEND_ERROR, failure.what(), Json());
        co_return;
    }
    while (!task.IsCompleted()) co_await NextFrame{};

    BackendErrorCode error;
    std::string text;
    const BECode code = checkTaskComplete(task, error, text);
    if (code == SUCCESS && BackendSetting::isLogging()) LogResult(name, task.Result());
    callback(code, error, text, task.Result());
}

void BackendAgent::extendSessionToken(Callback callback) {
    if (!checkHasInternet(callback) || !checkIsUserLogin(callback)) return;
    const auto answer = [callback](const Reply& reply) {
        // A status of 3 arrives as CLOUDFUNC_ERROR with 3 as the error number.
        if (reply.HasFailedStatus()) return callback(CLOUDFUNC_ERROR, reply.status, AsText(reply.message));
        callback(reply.code, reply.error, reply.code == SUCCESS ? AsText(reply.message) : reply.text);
    };
    startCloudCall("extendSessionToken", Json::Object(), OnReply(UntilDestroyed(), "extendSessionToken", answer));
}

void BackendAgent::checkAccountLinkage(Text userId, const onBECloudDelegate<std::vector<std::string>>& callback) {
    if (userId.empty()) return callback(MISSING_CREDENTIAL, MISSING_OBJECT_ID, "User Id Field is Null", {});
    const auto answer = [callback](const Reply& reply) {
        if (reply.HasFailedStatus()) return callback(CLOUDFUNC_ERROR, reply.status, AsText(reply.message), {});
        std::vector<std::string> authTypes;
        // A failed reply carries no array, so its code arrives with an empty list; so does SUCCESS
        // when the message is of another kind.
        if (reply.message.IsArray()) {
            for (const Json& item : reply.message.Items()) authTypes.push_back(AsText(item));
        }
        callback(reply.code, reply.error, reply.text, authTypes);
    };
    startCloudCall("CheckAccountLinkage", Json::Object{{"userId", userId}},
                   OnReply(UntilDestroyed(), "checkAccountLinkage", answer));
}

void BackendAgent::checkMergeAccount(Text userId, Text socialNetworkId, const std::vector<std::string>& fieldNames,
                                     const onBECloudDelegate<Json>& callback) {
    if (userId.empty()) return callback(MISSING_CREDENTIAL, MISSING_OBJECT_ID, "User Id is Null", {});
    if (socialNetworkId.empty()) return callback(MISSING_CREDENTIAL, MISSING_OBJECT_ID, "SocialNetwork Id is Null", {});
    const auto answer = [callback](const Reply& reply) {
        if (reply.code != SUCCESS) return callback(reply.code, reply.error, reply.text, Json::Object());
        // Here the status itself becomes the code: 3 arrives as BECode{3}, not as CLOUDFUNC_ERROR,
        // so the server's statuses must follow BECode's numbers.
        if (reply.status != 0)
            return callback(BECode{reply.status}, reply.error, AsText(reply.message), Json::Object());
        // SUCCESS without an object passes an empty Json, while the failures above pass an empty
        // object.
        callback(SUCCESS, reply.error, reply.text, reply.message.IsObject() ? reply.message : Json());
    };
    const Json parameters = Json::Object{{"userId", userId},
                                         {"facebookId", socialNetworkId},
                                         {"columnDatas", Json::Array(fieldNames.begin(), fieldNames.end())}};
    startCloudCall("CheckAccountMerge", parameters, OnReply(UntilDestroyed(), "CheckAccountMerge.", answer));
}

void BackendAgent::mergeAccount(Text primaryId, Text secondaryId, const Json& data, Callback callback) {
    if (primaryId.empty()) return callback(MISSING_CREDENTIAL, MISSING_OBJECT_ID, "Primary Id is Null");
    if (secondaryId.empty()) return callback(MISSING_CREDENTIAL, MISSING_OBJECT_ID, "Secondary Id is Null");
    const auto answer = [callback](const Reply& reply) {
        if (reply.code != SUCCESS) return callback(reply.code, reply.error, reply.text);
        // Status 0, which HasFailedStatus counts as no failure, takes this cast as well.
        callback(BECode{reply.status}, reply.error, AsText(reply.message));
    };
    const Json parameters = Json::Object{{"primaryId", primaryId}, {"secondaryId", secondaryId}, {"data", data}};
    startCloudCall("MergeAccount", parameters, OnReply(UntilDestroyed(), "MergeAccount", answer));
}

}  // namespace Backend
