#pragma once

#include <string>
#include <string_view>

// What the services and their clients say to each other, in-process and over HTTP alike.
namespace Tarnvale::Server {

inline constexpr size_t MAX_BODY_BYTES = 2 * 1024 * 1024;
// Of one user.
inline constexpr size_t MAX_FIELDS = 100;
// In one request.
inline constexpr size_t MAX_TICKETS = 8;

// The auth type whose id is its own secret. The server keeps only its hash, and so reports it as the empty text.
inline constexpr std::string_view ANONYMOUS_AUTH_TYPE = "anonymous";

// GET: the time as round-trip text.
inline constexpr std::string_view TIME_PATH = "/time";
// GET: the remote flags as a JSON object.
inline constexpr std::string_view FLAGS_PATH = "/flags";
// POST, with the operation's name appended. The body is one JSON object with "appId", "clientKey", the caller's
// "sessionToken" if any, and the operation's arguments. The answer is an object too; a refusal has "code" and "error".
inline constexpr std::string_view BACKEND_PATH = "/backend/";

// POST: a player's feedback, as a form (server/feedback/Feedback.h). The answer is an empty object.
inline constexpr std::string_view FEEDBACK_PATH = "/feedback";
// The text that a player may write, and the most that the whole form may take with its escapes.
inline constexpr size_t MAX_FEEDBACK_CHARACTERS = 1000;
// A rating is the number of the smiley chosen, counted from 1 at the worst, or this when none was.
inline constexpr int FEEDBACK_SMILEYS = 5;
inline constexpr int NO_FEEDBACK_RATING = -1;
inline constexpr size_t MAX_FEEDBACK_BYTES = 16 * 1024;

struct Request {
    std::string method;
    std::string path;
    std::string body;
    // The address that it came from, by which its limits are counted; empty in-process.
    std::string caller;
};

struct Response {
    int status = 200;
    std::string body;
};

// The "code" of a refusal.
enum class ErrorCode {
    Internal = 1,
    // The client's own: no usable answer came.
    NoAnswer = 2,
    Malformed = 10,
    TooLarge = 11,
    UnknownOperation = 12,
    // The caller has asked for too much lately, or has too much under way: it may try again later.
    TooManyRequests = 13,
    // There is no room left for what was sent; the rest of the services go on.
    StoreFull = 14,
    WrongClientKey = 20,
    WrongCredentials = 21,
    UnknownSession = 22,
    UserNameTaken = 23,
    AccountAlreadyLinked = 208,
    LinkedIdMissing = 250,
};

}  // namespace Tarnvale::Server
