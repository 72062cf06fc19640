/*
 * Answers requests for the time, the flags, the backend and feedback. `Handle` picks the service,
 * and the code below it reports trouble by throwing, which `Handle` turns into a refusal. A
 * backend request is checked against the client key, may do slow work outside the store's lock,
 * and then runs in one transaction under it. The user store and the feedback store have a mutex
 * each, so neither service waits for the other's lock, and each store is opened on first use.
 */
#include "server/Services.h"

#include "engine/base/Log.h"
#include "engine/crypto/Crypto.h"
#include "server/Refusal.h"
#include "server/backend/Operations.h"
#include "server/feedback/FeedbackStore.h"

namespace Tarnvale::Server {
namespace {

// The codes that are not named, such as `Malformed` or `UserNameTaken`, share 400. The body
// carries the exact code, so a client need not tell them apart by status.
int StatusOf(ErrorCode code) {
    switch (code) {
        case ErrorCode::Internal: return 500;
        case ErrorCode::TooLarge: return 413;
        case ErrorCode::UnknownOperation: return 404;
        case ErrorCode::TooManyRequests: return 429;
        case ErrorCode::StoreFull: return 507;
        case ErrorCode::WrongClientKey:
        case ErrorCode::WrongCredentials:
        case ErrorCode::UnknownSession: return 403;
        default: return 400;
    }
}

}  // namespace

Response Services::Refuse(ErrorCode code, std::string_view message) {
    return {StatusOf(code), Json(Json::Object{{"code", static_cast<int>(code)}, {"error", message}}).ToString()};
}

Services::Services(ServerConfig config, std::string databasePath)
    : config(std::move(config)), databasePath(std::move(databasePath)) {}

Services::~Services() = default;

void Services::OpenStore() {
    const std::lock_guard lock(storeMutex);
    // A repeated call does nothing. If opening throws, `store` stays empty and the next call tries
    // again.
    if (!store) store = std::make_unique<UserStore>(databasePath, config.hasRepeatableUserIds);
}

Response Services::Handle(const Request& request, DateTime now) {
    // Comes before any parsing, so an oversized body costs no more than this comparison.
    if (request.body.size() > MAX_BODY_BYTES) return Refuse(ErrorCode::TooLarge, "The request is too large");
    if (request.method == "GET" && request.path == TIME_PATH) return {.body = now.ToString()};
    if (request.method == "GET" && request.path == FLAGS_PATH) return {.body = config.flags.ToString()};
    const bool isFeedback = request.method == "POST" && request.path == FEEDBACK_PATH;
    if (!isFeedback && (request.method != "POST" || !request.path.starts_with(BACKEND_PATH))) {
        return Refuse(ErrorCode::UnknownOperation, "No such service");
    }

    try {
        if (isFeedback) {
            StoreFeedback(request, now);
            return {.body = "{}"};
        }
        // The operation's name is a view of a temporary string that lives until this statement
        // ends, so nothing may keep it beyond the call.
        return {.body = RunBackendOperation(request.path.substr(BACKEND_PATH.size()), request, now).ToString()};
    } catch (const Refusal& refusal) {
        return Refuse(refusal.code, refusal.what());
    } catch (const JsonError& error) {
        return Refuse(ErrorCode::Malformed, error.what());
    } catch (const DatabaseError& error) {
        // The details go to the log, and the caller gets a fixed message instead.
        Log::Warning("The store {} failed: {}", isFeedback ? FeedbackStore::PathBeside(databasePath) : databasePath,
                     error.what());
        return Refuse(ErrorCode::Internal, "The store is not available");
    }
}

// The text is the player's own, so it is never logged. A malformed post is turned away before it is counted.
void Services::StoreFeedback(const Request& request, DateTime now) {
    // Feedback has a much tighter bound than other requests: 16 KiB against the 2 MiB that
    // `Handle` allows.
    if (request.body.size() > MAX_FEEDBACK_BYTES) throw Refusal(ErrorCode::TooLarge, "The feedback is too long");
    const Feedback given = Feedback::FromForm(request.body);
    // Spent before the lock is taken, so a caller over its allowance does not wait for the file. A
    // post that fails in the store afterwards has still been counted.
    if (!feedbackPosts.Spend(request.caller, now)) {
        throw Refusal(ErrorCode::TooManyRequests, "Too much feedback from this address; try again later");
    }
    const std::lock_guard lock(feedbackMutex);
    if (!feedback) {
        feedback =
            std::make_unique<FeedbackStore>(FeedbackStore::PathBeside(databasePath), config.limits.feedbackMegabytes);
    }
    feedback->Add(given, now);
}

// An unknown operation counts as quick, since `Handle` will only refuse it.
bool Services::TakesLong(std::string_view path) {
    if (!path.starts_with(BACKEND_PATH)) return false;
    try {
        return FindOperation(path.substr(BACKEND_PATH.size())).prepare != nullptr;
    } catch (const Refusal&) {
        return false;
    }
}

Json Services::RunBackendOperation(std::string_view name, const Request& request, DateTime now) {
    const Json arguments = Json::Parse(request.body);
    // Checked before the name is looked up, so a caller with the wrong key gets `WrongClientKey`
    // even for an operation that does not exist.
    if (arguments["appId"].StringOr("") != config.appId ||
        !Crypto::SecretsEqual(arguments["clientKey"].StringOr(""), config.clientKey)) {
        throw Refusal(ErrorCode::WrongClientKey, "Wrong application id or client key");
    }
    const Operation operation = FindOperation(name);

    OpenStore();
    // Each use is a locked transaction of its own. The mutex is not recursive, so `work` must call
    // neither this nor `OpenStore`.
    const auto inStore = [this](const auto& work) {
        const std::lock_guard lock(storeMutex);
        store->Transact([&] { work(*store); });
    };
    // Runs without the lock, so that a slow hash does not hold up other requests. It may take the
    // lock briefly through `inStore`, and the store can change between that and `run`: what was
    // read here may be out of date by then.
    const Prepared prepared = operation.prepare
                                  ? operation.prepare({arguments, config, inStore, passwords, request.caller, now})
                                  : Prepared();
    Json answer;
    inStore([&](UserStore& users) { answer = operation.run({users, config, now, arguments, prepared}); });
    return answer;
}

}  // namespace Tarnvale::Server
