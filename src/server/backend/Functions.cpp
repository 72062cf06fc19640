#include "server/backend/Functions.h"

#include "server/Refusal.h"

namespace Tarnvale::Server {
namespace {

// The client reads these as its own result codes.
enum class Status {
    Success = 0,
    SocialNetworkDetected = -16,
    GServicePlayerDetected = -17,
    GameCenterDetected = -18,
    SocialNetworkNotFound = -19,
    UserNotFound = -20,
    SecondAuthFail = -21,
    SameAuthType = -24,
};

Json Reply(Status status, Json message) {
    return Json::Object{{"status", static_cast<int>(status)}, {"message", std::move(message)}};
}

// To the caller, a user that it has not proved does not exist.
Json UserNotFound() {
    return Reply(Status::UserNotFound, "User not found");
}

Status StatusOfClash(std::string_view authType) {
    if (authType == "facebook") return Status::SocialNetworkDetected;
    if (authType == "gpgames") return Status::GServicePlayerDetected;
    if (authType == "gcenter") return Status::GameCenterDetected;
    return Status::SameAuthType;
}

// The reply that forbids merging the two, if any. A merge may not cost either of them a real way to log in.
std::optional<Json> ObjectionToMerge(const Call& call, const std::string& primaryId, const std::string& secondaryId) {
    if (!call.HasProved(primaryId)) return UserNotFound();
    if (!call.HasProved(secondaryId)) return Reply(Status::SecondAuthFail, "Log in as the second user first");
    if (primaryId == secondaryId) return Reply(Status::SameAuthType, "Both are the same user");
    if (call.store.HasPassword(primaryId) && call.store.HasPassword(secondaryId)) {
        return Reply(Status::SameAuthType, "Both users have a password");
    }
    const auto primaryLinks = call.store.Links(primaryId);
    for (const auto& [authType, authId] : call.store.Links(secondaryId)) {
        if (authType == ANONYMOUS_AUTH_TYPE || !primaryLinks.contains(authType)) continue;
        return Reply(StatusOfClash(authType), "Both users are linked to " + authType);
    }
    return std::nullopt;
}

Json Columns(const Call& call, const std::string& userId, const Json::Array& names) {
    if (names.size() > MAX_FIELDS) throw Refusal(ErrorCode::TooLarge, "Too many fields");
    const Json fields = Json::Parse(call.store.Fields(userId));
    Json columns = Json::Object();
    for (const Json& name : names) columns.Set(name.AsString(), fields[name.AsString()]);
    return columns;
}

Json ExtendSessionToken(const Call& call) {
    call.ExtendSession();
    return Reply(Status::Success, "Session extended");
}

Json CheckAccountLinkage(const Call& call, const Json& parameters) {
    const std::string& userId = ShortText(parameters, "userId");
    if (!call.HasProved(userId)) return UserNotFound();
    Json authTypes = Json::Array();
    for (const auto& [authType, authId] : call.store.Links(userId)) authTypes.Push(authType);
    return Reply(Status::Success, authTypes);
}

// Shows the named fields of the user and of the holder of a social-network id, so that the player can choose.
Json CheckAccountMerge(const Call& call, const Json& parameters) {
    const std::string& primaryId = ShortText(parameters, "userId");
    const auto other = call.store.FindIdentity("facebook", ShortText(parameters, "facebookId"));
    if (!other || other->userId.empty()) return Reply(Status::SocialNetworkNotFound, "No user holds that id");
    if (auto objection = ObjectionToMerge(call, primaryId, other->userId)) return *objection;

    const Json::Array& names = parameters["columnDatas"].Items();
    return Reply(Status::Success, Json::Object{{"primaryId", primaryId},
                                               {"primary", Columns(call, primaryId, names)},
                                               {"secondaryId", other->userId},
                                               {"secondary", Columns(call, other->userId, names)}});
}

// The primary user takes "data" and the secondary's ways to log in, and the secondary is deleted. The message is the
// text of an object, which holds a new "sessionToken" when the caller's session ended with the secondary.
Json MergeAccount(const Call& call, const Json& parameters) {
    const std::string& primaryId = ShortText(parameters, "primaryId");
    const std::string& secondaryId = ShortText(parameters, "secondaryId");
    if (auto objection = ObjectionToMerge(call, primaryId, secondaryId)) return *objection;

    Json message = Json::Object();
    if (call.SessionUser() == secondaryId) message.Set("sessionToken", call.OpenSession(primaryId));
    call.UpdateFields(primaryId, parameters["data"]);

    const auto primaryLinks = call.store.Links(primaryId);
    for (const auto& [authType, authId] : call.store.Links(secondaryId)) {
        if (primaryLinks.contains(authType)) continue;
        call.store.Link(authType, authId, {call.store.FindIdentity(authType, authId)->proofHash, primaryId});
    }
    call.store.MovePassword(secondaryId, primaryId);
    call.store.DeleteUser(secondaryId);
    return Reply(Status::Success, message.ToString());
}

}  // namespace

Json RunFunction(const Call& call, std::string_view name, const Json& parameters) {
    if (name == "getServerTime") return call.now.ToString();
    // A fresh id: those of real users are not handed out.
    if (name == "getRandomUserId") return call.store.NewUserId();
    if (name == "extendSessionToken") return ExtendSessionToken(call);
    if (name == "CheckAccountLinkage") return CheckAccountLinkage(call, parameters);
    if (name == "CheckAccountMerge") return CheckAccountMerge(call, parameters);
    if (name == "MergeAccount") return MergeAccount(call, parameters);
    throw Refusal(ErrorCode::UnknownOperation, "No such function");
}

}  // namespace Tarnvale::Server
