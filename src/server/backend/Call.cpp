/*
 * Gives backend operations their shared steps on one request: finding out who the caller is,
 * issuing and extending tokens, and changing a user's fields. All of them work on the store and
 * the time held in the `Call`, and throw a `Refusal` when a request may not go on.
 */
#include "server/backend/Call.h"

#include <fmt/core.h>

#include <algorithm>

#include "server/Refusal.h"

namespace Tarnvale::Server {
namespace {

constexpr double SESSION_DAYS = 365;
constexpr double TICKET_MINUTES = 15;
constexpr size_t MAX_TEXT_BYTES = 4096;
// Leaves room for the rest of an answer that carries all the fields.
constexpr size_t MAX_FIELDS_BYTES = MAX_BODY_BYTES - 64 * 1024;

}  // namespace

std::string Call::SessionUser() const {
    const auto userId = store.UserOfToken(TokenKind::Session, arguments["sessionToken"].StringOr(""), now);
    if (!userId) throw Refusal(ErrorCode::UnknownSession, "Invalid session token");
    return *userId;
}

bool Call::HasProved(std::string_view userId) const {
    // When no user is found the empty optional equals no id, so the check goes on to the tickets.
    if (store.UserOfToken(TokenKind::Session, arguments["sessionToken"].StringOr(""), now) == userId) return true;
    if (arguments["tickets"].IsNull()) return false;

    const Json::Array& tickets = arguments["tickets"].Items();
    // Bounds the store lookups that one request can cause.
    if (tickets.size() > MAX_TICKETS) throw Refusal(ErrorCode::TooLarge, "Too many tickets");
    return std::ranges::any_of(tickets, [&](const Json& ticket) {
        return store.UserOfToken(TokenKind::Ticket, ticket.AsString(), now) == userId;
    });
}

std::string Call::OpenSession(std::string_view userId) const {
    // Expired tokens are cleared out here, whenever a session starts.
    store.DropExpiredTokens(now);
    return store.IssueToken(TokenKind::Session, userId, now.AddDays(SESSION_DAYS));
}

void Call::ExtendSession() const {
    // Called for its exception: a token that no longer stands for a user cannot be extended. The
    // result is not needed.
    SessionUser();
    store.ExtendToken(arguments["sessionToken"].AsString(), now.AddDays(SESSION_DAYS));
}

std::string Call::IssueTicket(std::string_view userId) const {
    return store.IssueToken(TokenKind::Ticket, userId, now.AddMinutes(TICKET_MINUTES));
}

void Call::UpdateFields(std::string_view userId, const Json& changes) const {
    // Turns away an oversized change before the stored fields are read and parsed.
    if (changes.Members().size() > MAX_FIELDS) throw Refusal(ErrorCode::TooLarge, "Too many fields");
    Json fields = Json::Parse(store.Fields(userId));
    for (const auto& [name, value] : changes.Members()) fields.Set(name, value);

    const std::string text = fields.ToString();
    // The merged result is measured again. With 60 fields stored, 60 new names would make 120 and
    // are refused, while 60 changes to the same names leave 60 and pass.
    if (fields.Members().size() > MAX_FIELDS || text.size() > MAX_FIELDS_BYTES) {
        throw Refusal(ErrorCode::TooLarge, "The user's fields are too large");
    }
    store.SetFields(userId, text);
}

// The reference points into `object`, which must outlive it. The length is counted in bytes, so a
// text outside ASCII reaches the limit with fewer characters.
const std::string& ShortText(const Json& object, std::string_view name) {
    const Json& member = object[name];
    if (!member.IsString() || member.AsString().empty() || member.AsString().size() > MAX_TEXT_BYTES) {
        throw Refusal(ErrorCode::Malformed,
                      fmt::format("\"{}\" must be a text of 1 to {} bytes", name, MAX_TEXT_BYTES));
    }
    return member.AsString();
}

}  // namespace Tarnvale::Server
