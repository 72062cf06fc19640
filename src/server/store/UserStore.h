#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "server/store/Database.h"

namespace Tarnvale::Server {

// An auth id that the server has seen. It keeps its proof also while no user holds it.
struct Identity {
    std::string proofHash;
    // Empty when no user holds it.
    std::string userId;
};

struct PasswordLogin {
    std::string userId;
    std::string passwordHash;
};

enum class TokenKind {
    // Acts as the user.
    Session,
    // Only shows that its bearer logged in as the user a short while ago.
    Ticket,
};

// The tables of users, their identities and their tokens. Tokens go in and out plain, and are stored hashed.
class UserStore {
public:
    UserStore(const std::string& path, bool hasRepeatableIds);

    void Transact(const std::function<void()>& work) { database.Transact(work); }

    // One that no user has.
    std::string NewUserId();
    std::string CreateUser();
    // Its tokens and its password go with it; its identities are left without a holder.
    void DeleteUser(std::string_view userId);

    // The user's named values, as the text of a JSON object.
    std::string Fields(std::string_view userId);
    void SetFields(std::string_view userId, std::string_view fields);

    std::optional<PasswordLogin> FindPassword(std::string_view userName);
    void AddPassword(std::string_view userName, std::string_view email, const PasswordLogin& login);
    bool HasPassword(std::string_view userId);
    void MovePassword(std::string_view fromUserId, std::string_view toUserId);

    std::optional<Identity> FindIdentity(std::string_view authType, std::string_view authId);
    // The user's auth ids by auth type.
    std::map<std::string, std::string> Links(std::string_view userId);
    // Makes the user the holder of the id, in place of any other id of that type.
    void Link(std::string_view authType, std::string_view authId, const Identity& identity);
    void Unlink(std::string_view userId, std::string_view authType);

    std::string IssueToken(TokenKind kind, std::string_view userId, DateTime expiry);
    std::optional<std::string> UserOfToken(TokenKind kind, std::string_view token, DateTime now);
    void ExtendToken(std::string_view token, DateTime expiry);
    void RevokeToken(std::string_view token);
    void DropExpiredTokens(DateTime now);

private:
    Database database;
    bool hasRepeatableIds;
    int idsDrawn = 0;
};

}  // namespace Tarnvale::Server
