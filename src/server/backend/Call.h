#pragma once

#include <string>

#include "engine/assets/Json.h"
#include "server/ServerConfig.h"
#include "server/store/UserStore.h"

namespace Tarnvale::Server {

// What a request worked out before its transaction, outside the store's lock.
struct Prepared {
    // A sign-up's new password hash, or the stored hash that a log-in's password was found to match.
    std::string passwordHash;
};

// One backend request, inside its transaction. What is missing or wrong is thrown as a Refusal.
struct Call {
    UserStore& store;
    const ServerConfig& config;
    DateTime now;
    const Json& arguments;
    const Prepared& prepared;

    // The user of the caller's session: the only one that it may read or write.
    std::string SessionUser() const;
    // Whether the caller has a session of that user, or a ticket from logging in as it.
    bool HasProved(std::string_view userId) const;

    // A session lasts a year from its start or its last extension.
    std::string OpenSession(std::string_view userId) const;
    void ExtendSession() const;
    std::string IssueTicket(std::string_view userId) const;

    // Sets the members of `changes` among the user's fields.
    void UpdateFields(std::string_view userId, const Json& changes) const;
};

// The member `name` of `object`, which must be a text that is neither empty nor long.
const std::string& ShortText(const Json& object, std::string_view name);

}  // namespace Tarnvale::Server
