/*
 * Keeps users, password logins, identities and tokens in one SQLite file, and turns calls into
 * single SQL statements. Opening the store first checks that the file is its own and then creates
 * the tables that it lacks. The keys of the schema hold up most of the rules: they drop or release
 * what belongs to a deleted user, and refuse a second password or a second identity of one type.
 * Steps that must succeed together need a surrounding Transact, since the methods open no
 * transaction themselves.
 */
#include "server/store/UserStore.h"

#include <algorithm>

#include "engine/crypto/Crypto.h"
#include "server/feedback/FeedbackStore.h"
#include "server/store/SecretHash.h"

namespace Tarnvale::Server {
namespace {

constexpr size_t USER_ID_BYTES = 8;
constexpr size_t TOKEN_BYTES = 32;

// These run at every start. An existing table is left as it is, so a column added here does not
// reach the files that already have that table.
constexpr const char* SCHEMA[] = {
    R"(CREATE TABLE IF NOT EXISTS users (
        id TEXT PRIMARY KEY,
        fields TEXT NOT NULL DEFAULT '{}'))",
    R"(CREATE TABLE IF NOT EXISTS passwords (
        user_name TEXT PRIMARY KEY,
        email TEXT NOT NULL,
        password_hash TEXT NOT NULL,
        user_id TEXT NOT NULL UNIQUE REFERENCES users ON DELETE CASCADE))",
    // The key gives an auth id at most one holder.
    R"(CREATE TABLE IF NOT EXISTS identities (
        auth_type TEXT NOT NULL,
        auth_id TEXT NOT NULL,
        proof_hash TEXT NOT NULL,
        user_id TEXT REFERENCES users ON DELETE SET NULL,
        PRIMARY KEY (auth_type, auth_id),
        UNIQUE (user_id, auth_type)))",
    R"(CREATE TABLE IF NOT EXISTS tokens (
        hash TEXT PRIMARY KEY,
        kind INTEGER NOT NULL,
        user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
        expiry INTEGER NOT NULL))",
    "CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens (expiry)",
};

// Each table, with the columns that the store uses. The feedback was kept in this file once, and stays where it is.
constexpr std::pair<const char*, const char*> COLUMNS[] = {
    {FeedbackStore::TABLE, FeedbackStore::COLUMNS},
    {"users", "SELECT id, fields FROM users"},
    {"passwords", "SELECT user_name, email, password_hash, user_id FROM passwords"},
    {"identities", "SELECT auth_type, auth_id, proof_hash, user_id FROM identities"},
    {"tokens", "SELECT hash, kind, user_id, expiry FROM tokens"},
};

// Another program's file, or a table of the same name with other columns, would fail every request later.
void RequireOwnTables(Database& database) {
    for (const auto& table : database.Query("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        const std::string& name = table.front();
        // SQLite keeps its own tables, such as those for statistics, under this reserved prefix.
        if (name.starts_with("sqlite_")) continue;
        const auto own = std::ranges::find(COLUMNS, name, [](const auto& columns) { return columns.first; });
        // A table that is absent is no fault, because the constructor creates it afterwards; one
        // with an unlisted name or unfitting columns is.
        if (own == std::end(COLUMNS) || !database.Fits(own->second)) {
            throw DatabaseError("it holds what is not this server's store", true);
        }
    }
}

}  // namespace

UserStore::UserStore(const std::string& path, bool hasRepeatableIds)
    : database(path), hasRepeatableIds(hasRepeatableIds) {
    // The check comes before the schema, so that a foreign file is refused before any table is
    // added to it.
    RequireOwnTables(database);
    database.Transact([this] {
        for (const char* statement : SCHEMA) database.Execute(statement);
    });
}

std::string UserStore::NewUserId() {
    while (true) {
        // The repeatable ids are hashes of a counter, cut to 16 hex digits so that they look like
        // the random ones. The counter starts again with each store, so on a file that already has
        // users it first draws ids that are taken, and the loop passes over them.
        const std::string userId = hasRepeatableIds ? HashToken(std::to_string(++idsDrawn)).substr(0, 2 * USER_ID_BYTES)
                                                    : Crypto::RandomHex(USER_ID_BYTES);
        if (!database.QueryValue("SELECT 1 FROM users WHERE id = ?", {userId})) return userId;
    }
}

std::string UserStore::CreateUser() {
    // Drawing an id reserves nothing; the primary key refuses the insert if the id has been taken
    // in between.
    std::string userId = NewUserId();
    database.Execute("INSERT INTO users (id) VALUES (?)", {userId});
    return userId;
}

void UserStore::DeleteUser(std::string_view userId) {
    // The rest is done by the ON DELETE clauses of the schema, which SQLite follows only on a
    // connection that has foreign keys turned on.
    database.Execute("DELETE FROM users WHERE id = ?", {userId});
}

std::string UserStore::Fields(std::string_view userId) {
    // An unknown user makes value() throw. A new user has the column's default, an empty JSON
    // object.
    return database.QueryValue("SELECT fields FROM users WHERE id = ?", {userId}).value();
}

void UserStore::SetFields(std::string_view userId, std::string_view fields) {
    database.Execute("UPDATE users SET fields = ? WHERE id = ?", {fields, userId});
}

std::optional<PasswordLogin> UserStore::FindPassword(std::string_view userName) {
    const auto rows = database.Query("SELECT user_id, password_hash FROM passwords WHERE user_name = ?", {userName});
    if (rows.empty()) return std::nullopt;
    return PasswordLogin{.userId = rows[0][0], .passwordHash = rows[0][1]};
}

void UserStore::AddPassword(std::string_view userName, std::string_view email, const PasswordLogin& login) {
    // The values go in by position, in the order of the table's columns: the hash comes before the
    // user id, unlike in PasswordLogin.
    database.Execute("INSERT INTO passwords VALUES (?, ?, ?, ?)", {userName, email, login.passwordHash, login.userId});
}

bool UserStore::HasPassword(std::string_view userId) {
    return database.QueryValue("SELECT 1 FROM passwords WHERE user_id = ?", {userId}).has_value();
}

void UserStore::MovePassword(std::string_view fromUserId, std::string_view toUserId) {
    // The user id is unique in this table, so the move fails if the target already has a password.
    // If the source has none, nothing changes.
    database.Execute("UPDATE passwords SET user_id = ? WHERE user_id = ?", {toUserId, fromUserId});
}

std::optional<Identity> UserStore::FindIdentity(std::string_view authType, std::string_view authId) {
    const auto rows = database.Query("SELECT proof_hash, user_id FROM identities WHERE auth_type = ? AND auth_id = ?",
                                     {authType, authId});
    if (rows.empty()) return std::nullopt;
    return Identity{.proofHash = rows[0][0], .userId = rows[0][1]};
}

std::map<std::string, std::string> UserStore::Links(std::string_view userId) {
    std::map<std::string, std::string> links;
    for (const auto& row : database.Query("SELECT auth_type, auth_id FROM identities WHERE user_id = ?", {userId})) {
        // No row is overwritten here, because a user holds at most one id of a type.
        links[row[0]] = row[1];
    }
    return links;
}

void UserStore::Link(std::string_view authType, std::string_view authId, const Identity& identity) {
    // Without this the REPLACE below would delete the row of the user's former id of this type, as
    // it clashes on (user_id, auth_type), and its proof would be lost. Unlinked first, the row
    // stays, without a holder. The REPLACE then meets just the row of the same auth id, and takes
    // it over from any other holder.
    Unlink(identity.userId, authType);
    database.Execute("INSERT OR REPLACE INTO identities VALUES (?, ?, ?, ?)",
                     {authType, authId, identity.proofHash, identity.userId});
}

void UserStore::Unlink(std::string_view userId, std::string_view authType) {
    // The row is kept for its proof. SQLite counts NULLs as distinct in a UNIQUE key, so many ids
    // of one type can be without a holder.
    database.Execute("UPDATE identities SET user_id = NULL WHERE user_id = ? AND auth_type = ?", {userId, authType});
}

std::string UserStore::IssueToken(TokenKind kind, std::string_view userId, DateTime expiry) {
    std::string token = Crypto::RandomHex(TOKEN_BYTES);
    database.Execute("INSERT INTO tokens VALUES (?, ?, ?, ?)",
                     {HashToken(token), static_cast<int64_t>(kind), userId, expiry.Ticks()});
    // The plain token exists just in this return value; it cannot be read back from its hash.
    return token;
}

std::optional<std::string> UserStore::UserOfToken(TokenKind kind, std::string_view token, DateTime now) {
    // The kind is part of the match, so a ticket does not pass as a session. A token is over at
    // the very tick of its expiry, the same bound at which DropExpiredTokens deletes it.
    return database.QueryValue("SELECT user_id FROM tokens WHERE hash = ? AND kind = ? AND expiry > ?",
                               {HashToken(token), static_cast<int64_t>(kind), now.Ticks()});
}

void UserStore::ExtendToken(std::string_view token, DateTime expiry) {
    // The expiry is replaced, not added to, whatever the kind of the token. An unknown token
    // changes no row.
    database.Execute("UPDATE tokens SET expiry = ? WHERE hash = ?", {expiry.Ticks(), HashToken(token)});
}

void UserStore::RevokeToken(std::string_view token) {
    database.Execute("DELETE FROM tokens WHERE hash = ?", {HashToken(token)});
}

void UserStore::DropExpiredTokens(DateTime now) {
    database.Execute("DELETE FROM tokens WHERE expiry <= ?", {now.Ticks()});
}

}  // namespace Tarnvale::Server
