/*
 * Calls the server's request handling directly, without a network, to check sessions, linked
 * accounts, merges, passwords, feedback and their limits. Requests are built as JSON or form text,
 * passed to Handle with a caller's address and the fixture's clock, and judged by the answer's
 * code or status. Tests move that clock by hand to let sessions, tickets and allowances run out.
 * Those that need other limits change the configuration first and then make a Services of their
 * own on another store file, because the shared one is built before the test begins.
 */
#include "server/Services.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/host/Host.h"
#include "server/feedback/FeedbackStore.h"
#include "support/TempDirectory.h"
#include "support/TestLog.h"

namespace Tarnvale::Server {
namespace {

using Members = Json::Object;

// Ten iterations make password hashing nearly free, so tests can sign up and log in often. The
// test that needs a slow hash raises the number itself.
ServerConfig QuickConfig() {
    ServerConfig config = ServerConfig::Load(Host::AssetDirectory());
    config.passwordIterations = 10;
    return config;
}

// An answer without a code counts as 0, which is ACCEPTED, so success and failure can be compared
// in the same way.
ErrorCode CodeOf(const Json& answer) {
    return ErrorCode{answer.Find("code") ? answer["code"].AsInt() : 0};
}

constexpr ErrorCode ACCEPTED{0};

class ServicesTest : public testing::Test {
protected:
    Json Ask(const std::string& operation, Json arguments, const Json& user = {}) {
        return AskFrom(services, "127.0.0.1", operation, std::move(arguments), user);
    }

    Json AskFrom(Services& asked, const std::string& caller, const std::string& operation, Json arguments,
                 const Json& user = {}) {
        // The application's credentials are filled in only where the test gave none, so a test can
        // pass wrong ones. A given user's token, by contrast, replaces any in the arguments.
        if (!arguments.Find("appId")) arguments.Set("appId", config.appId);
        if (!arguments.Find("clientKey")) arguments.Set("clientKey", config.clientKey);
        if (user.IsObject()) arguments.Set("sessionToken", user["sessionToken"]);
        return Json::Parse(asked.Handle({"POST", "/backend/" + operation, arguments.ToString(), caller}, now).body);
    }

    Response PostFeedback(Services& asked, const std::string& caller, std::string body) {
        return asked.Handle({"POST", "/feedback", std::move(body), caller}, now);
    }

    static std::string FeedbackForm(std::string text, int rating = 3) {
        return EncodeForm(Feedback{.text = std::move(text), .rating = rating, .version = "1.0.0"}.ToForm());
    }

    // The proof goes in under both names, so the same helper serves Google and Facebook whichever
    // of the two each reads.
    static Json Auth(const char* type, const char* id, const char* proof) {
        return Members{{"authType", type},
                       {"authData", Members{{"id", id}, {"auth_code", proof}, {"access_token", proof}}}};
    }

    // The first call with an id makes the user, and later ones open a new session for the same
    // user.
    Json Guest(const char* id) { return Ask("logInWith", Auth("anonymous", id, "")); }
    Json Save(const Json& user, std::string data) {
        return Ask("save", Members{{"fields", Members{{"data", data}}}}, user);
    }
    std::string DataOf(const Json& user) { return Ask("fetch", {}, user)["fields"]["data"].StringOr("none"); }

    // Returns only the result, so an error code beside it is lost. A test that expects such a code
    // asks for "function" through Ask instead.
    Json Function(const char* name, Json parameters, const Json& user, Json::Array tickets = {}) {
        return Ask("function", Members{{"name", name}, {"parameters", parameters}, {"tickets", tickets}},
                   user)["result"];
    }

    int Holders(const char* id) {
        return Ask("count", Members{{"where", "authData.google.id"}, {"equals", id}})["count"].AsInt();
    }

    // The order matters: the services are built from the directory and the configuration above
    // them, and are destroyed before the directory that holds their store.
    TempDirectory directory;
    ServerConfig config = QuickConfig();
    Services services{config, directory.PathOf("services.db")};
    // The only clock that Handle is given. It stands still unless a test moves it, so an hour or a
    // year passes without waiting.
    DateTime now = DateTime::From(2027, 1, 4);
};

TEST_F(ServicesTest, ASessionReadsAndWritesOnlyItsOwnUser) {
    // Quotes, an SQL statement, line breaks and characters of several bytes must all come back
    // unchanged. The zero is added as a single character, because within the literal it would end
    // the string.
    const std::string awkward = std::string("'); DROP TABLE users;--\"\\\r\n\t") + '\0' + "é😀";
    const Json ada = Guest("ada"), bob = Guest("bob");
    Save(ada, awkward);
    // Bob names Ada's user but asks with his own session. The session decides, so the text lands
    // in his own data and the name is ignored.
    Ask("save", Members{{"objectId", ada["objectId"]}, {"fields", Members{{"data", "bob's"}}}}, bob);

    EXPECT_EQ(DataOf(ada), awkward);
    EXPECT_EQ(Ask("fetch", Members{{"objectId", ada["objectId"]}}, bob)["fields"]["data"], "bob's");
    // Neither null nor an object id nor a ticket may stand in for a session token, though the last
    // two belong to a real user.
    for (const Json& token : {Json(), ada["objectId"], ada["ticket"]}) {
        EXPECT_EQ(CodeOf(Ask("fetch", Members{{"sessionToken", token}})), ErrorCode::UnknownSession);
    }
    Ask("logOut", {}, ada);
    EXPECT_EQ(CodeOf(Save(ada, "late")), ErrorCode::UnknownSession);
    // Logging out ends the session alone; the same id finds its data again.
    EXPECT_EQ(DataOf(Guest("ada")), awkward);
}

TEST_F(ServicesTest, AnAuthIdHasOneHolderAndKeepsItsProof) {
    const Json ada = Guest("ada"), bob = Guest("bob");
    EXPECT_EQ(Holders("g"), 0);
    EXPECT_EQ(CodeOf(Ask("link", Auth("google", "g", "right"), ada)), ACCEPTED);
    EXPECT_EQ(Holders("g"), 1);
    // Even the right proof does not move an id that another user holds.
    EXPECT_EQ(CodeOf(Ask("link", Auth("google", "g", "right"), bob)), ErrorCode::AccountAlreadyLinked);
    EXPECT_EQ(CodeOf(Ask("logInWith", Auth("google", "g", "wrong"))), ErrorCode::WrongCredentials);
    EXPECT_EQ(Ask("logInWith", Auth("google", "g", "right"))["objectId"], ada["objectId"]);

    // Its holder may link the id again with a new proof, which replaces the old one.
    EXPECT_EQ(CodeOf(Ask("link", Auth("google", "g", "renewed"), ada)), ACCEPTED);
    Ask("unlink", Members{{"authType", "google"}}, ada);
    EXPECT_EQ(Holders("g"), 0);
    // After unlinking, nobody holds the id, but its last proof is still remembered: "right" has
    // been replaced, so only "renewed" links it to Bob.
    EXPECT_EQ(CodeOf(Ask("link", Auth("google", "g", "right"), bob)), ErrorCode::WrongCredentials);
    EXPECT_EQ(CodeOf(Ask("link", Auth("google", "g", "renewed"), bob)), ACCEPTED);
}

TEST_F(ServicesTest, AMergeNeedsProofOfBothUsers) {
    const Json ada = Guest("ada"), bob = Ask("logInWith", Auth("facebook", "f", "token"));
    Save(ada, "ada's");
    const Json merge = Members{
        {"primaryId", ada["objectId"]}, {"secondaryId", bob["objectId"]}, {"data", Members{{"data", "merged"}}}};
    const Json check = Members{{"userId", ada["objectId"]}, {"facebookId", "f"}, {"columnDatas", Json::Array{"data"}}};

    // The session proves one of the two users, and the status tells which is unproved: -21 when
    // Ada, the primary, asks alone, -20 when Bob, the secondary, does.
    EXPECT_EQ(Function("MergeAccount", merge, ada)["status"], -21);
    // His own ticket says nothing about Ada, and an invented one is ignored.
    EXPECT_EQ(Function("MergeAccount", merge, bob, {bob["ticket"], "made up"})["status"], -20);
    EXPECT_EQ(Function("CheckAccountMerge", check, ada)["status"], -21);
    EXPECT_EQ(Function("CheckAccountMerge", check, bob)["status"], -20);
    EXPECT_EQ(Function("CheckAccountLinkage", check, bob)["status"], -20);
    now = now.AddHours(1);
    // Ada's ticket is real but an hour old, which is too late to prove her.
    EXPECT_EQ(Function("MergeAccount", merge, bob, {ada["ticket"]})["status"], -20);
    EXPECT_EQ(DataOf(ada), "ada's");

    // A new log-in gives a ticket that counts at the moved clock.
    const Json::Array fresh{Guest("ada")["ticket"]};
    EXPECT_EQ(Function("CheckAccountMerge", check, bob, fresh)["message"]["primary"]["data"], "ada's");
    // The message is a string that itself holds JSON, so it has to be parsed once more to give the
    // session.
    const Json newSession = Json::Parse(Function("MergeAccount", merge, bob, fresh)["message"].AsString());
    EXPECT_EQ(DataOf(newSession), "merged");
    // The merge ends the secondary's session, and his Facebook log-in now leads to the primary.
    EXPECT_EQ(CodeOf(Ask("fetch", {}, bob)), ErrorCode::UnknownSession);
    EXPECT_EQ(Ask("logInWith", Auth("facebook", "f", "token"))["objectId"], ada["objectId"]);
}

TEST_F(ServicesTest, ABadRequestIsRefusedAndChangesNothing) {
    const Json ada = Guest("ada"), bob = Guest("bob");
    Save(ada, "kept");
    // The file's bytes as they stand after the last accepted change, to be compared once every
    // case has been refused.
    const std::string before = directory.Read("services.db");

    Members manyFields;
    // With the "data" that Ada has already saved, these make MAX_FIELDS + 1 fields.
    for (size_t index = 0; index < MAX_FIELDS; ++index) manyFields.emplace_back(std::to_string(index), 1);
    // This one fails after it has opened a session.
    const Json halfMerge =
        Members{{"name", "MergeAccount"},
                {"tickets", Json::Array{bob["ticket"]}},
                {"parameters", Members{{"primaryId", bob["objectId"]}, {"secondaryId", ada["objectId"]}, {"data", 7}}}};
    const Json change = Members{{"data", "lost"}};

    // The cases are asked with Ada's valid session, so a refusal comes from what the row holds and
    // not from a missing log-in. The two counts show that users can be counted neither by their
    // data nor by an incomplete path.
    const std::tuple<const char*, Json, ErrorCode> cases[] = {
        {"save", Members{{"fields", change}, {"appId", "other"}}, ErrorCode::WrongClientKey},
        {"save", Members{{"fields", change}, {"clientKey", ""}}, ErrorCode::WrongClientKey},
        {"save", Members{{"fields", "lost"}}, ErrorCode::Malformed},
        {"save", Members{{"fields", manyFields}}, ErrorCode::TooLarge},
        {"save", Members{{"fields", Members{{"data", std::string(MAX_BODY_BYTES, 'x')}}}}, ErrorCode::TooLarge},
        {"link", Auth("google", "", "proof"), ErrorCode::LinkedIdMissing},
        {"link", Auth("google", "g", ""), ErrorCode::Malformed},
        {"logInWith", Auth("unheard of", "g", "proof"), ErrorCode::Malformed},
        {"count", Members{{"where", "data"}, {"equals", "kept"}}, ErrorCode::Malformed},
        {"count", Members{{"where", "authData.id"}, {"equals", "g"}}, ErrorCode::Malformed},
        {"function", halfMerge, ErrorCode::Malformed},
        {"function", Members{{"name", "unheard of"}}, ErrorCode::UnknownOperation},
        {"unheard of", Json(), ErrorCode::UnknownOperation},
    };
    for (int row = 0; const auto& [operation, arguments, code] : cases) {
        EXPECT_EQ(CodeOf(Ask(operation, arguments, ada)), code) << "case " << row++;
    }
    // An empty body, one cut short, and 100,000 opening brackets, which could exhaust the stack of
    // a parser that follows nesting without a bound.
    for (const std::string& body : {std::string(), std::string("{\"appId\":"), std::string(100'000, '[')}) {
        EXPECT_EQ(services.Handle({"POST", "/backend/save", body}, now).status, 400);
    }
    // Compared inside EXPECT_TRUE, so a failure does not print two whole database files.
    EXPECT_TRUE(directory.Read("services.db") == before);
}

TEST_F(ServicesTest, PasswordsAreCheckedAndNoSecretIsStored) {
    const Json login = Members{{"userName", "ada"}, {"password", "correct horse"}};
    const Json ada = Ask("signUp", login);
    EXPECT_EQ(CodeOf(Ask("signUp", login)), ErrorCode::UserNameTaken);
    EXPECT_EQ(CodeOf(Ask("logIn", Members{{"userName", "ada"}, {"password", "x"}})), ErrorCode::WrongCredentials);
    EXPECT_EQ(Ask("logIn", login)["objectId"], ada["objectId"]);
    Ask("link", Auth("google", "g", "the auth code"), ada);
    // An anonymous id is a secret as well, since it logs its user in without further proof.
    Guest("the anonymous id");

    const std::string stored = directory.Read("services.db");
    // Finding the object id first shows that the bytes read do hold the user. Without it, the
    // searches below would also pass on an empty file.
    EXPECT_NE(stored.find(ada["objectId"].AsString()), std::string::npos);
    for (const Json& secret :
         {login["password"], ada["sessionToken"], ada["ticket"], Json("the auth code"), Json("the anonymous id")}) {
        EXPECT_EQ(stored.find(secret.AsString()), std::string::npos) << secret.AsString();
    }
}

TEST_F(ServicesTest, ASessionEndsAYearAfterItWasLastExtended) {
    const Json idle = Guest("idle"), saving = Guest("saving"), extending = Guest("extending");
    now = now.AddDays(300);
    // Saving extends the session just as the explicit call does. At the end 600 days have passed
    // since each log-in but only 300 since these two were extended, so only the idle session is
    // over.
    Save(saving, "text");
    EXPECT_EQ(Function("extendSessionToken", {}, extending)["status"], 0);
    now = now.AddDays(300);
    EXPECT_EQ(CodeOf(Ask("fetch", {}, idle)), ErrorCode::UnknownSession);
    EXPECT_EQ(CodeOf(Ask("fetch", {}, saving)), ACCEPTED);
    EXPECT_EQ(CodeOf(Ask("fetch", {}, extending)), ACCEPTED);
}

TEST_F(ServicesTest, FeedbackIsStoredOnlyAsPlainTextWithinItsBounds) {
    const Feedback given{
        .text = "Lovely ß & more=less,\r\n\tsaid 😀", .rating = 3, .version = "1.0.0", .memoryMegabytes = 1024};
    const auto post = [&](std::string body) { return PostFeedback(services, "127.0.0.1", std::move(body)); };
    // Changes a single member of an otherwise acceptable form, so that the answer can be put down
    // to that member.
    const auto with = [&](auto member, auto value) {
        Feedback changed = given;
        changed.*member = value;
        return EncodeForm(changed.ToForm());
    };
    std::string longest;
    // 1000 characters in 2000 bytes. That this is accepted and one more letter is not shows that
    // the text's limit goes by characters.
    for (int i = 0; i < 1000; ++i) longest += "é";
    for (const std::string& accepted :
         {EncodeForm(given.ToForm()), with(&Feedback::text, longest), with(&Feedback::rating, NO_FEEDBACK_RATING),
          with(&Feedback::rating, FEEDBACK_SMILEYS)}) {
        EXPECT_EQ(post(accepted).status, 200) << accepted;
    }

    EXPECT_EQ(post(with(&Feedback::text, longest + "e")).status, 413);
    // Not a form either, yet answered with 413 and not 400: the size is judged before the
    // contents.
    EXPECT_EQ(post(std::string(MAX_FEEDBACK_BYTES + 1, 'a')).status, 413);
    FormFields extra = given.ToForm();
    extra.emplace_back("entry.1", "x");
    FormFields repeated = given.ToForm();
    // The first field takes the last one's place, so the number of fields is right and only the
    // repetition can be at fault.
    repeated.back() = repeated.front();
    // Each body is paired with a part of the error it must cause. Broken UTF-8 is tried as a stray
    // byte, an overlong form, a surrogate, a cut sequence and a value past the last code point.
    // The zero byte needs its length of 9 spelled out, and one literal is split so that its hex
    // escape does not swallow the digits after it.
    const std::pair<std::string, std::string_view> refused[] = {
        {EncodeForm(extra), "another form"},
        {EncodeForm(repeated), "repeats"},
        {"text=%zz", "no form"},
        {EncodeForm({{"entry.47930214", "three"}}), "(rating) is no whole number"},
        {with(&Feedback::text, ""), "(text) says nothing"},
        {with(&Feedback::text, std::string("zero\0byte", 9)), "(text) holds a control character"},
        {with(&Feedback::text, "\x1b[2J\x1b[31mred"), "(text) holds a control character"},
        {with(&Feedback::text,
              "\xc2\x9b"
              "31m"),
         "(text) holds a control character"},
        {with(&Feedback::text, "\xff"), "(text) is not UTF-8"},
        {with(&Feedback::text, "over\xc0\xaflong"), "(text) is not UTF-8"},
        {with(&Feedback::text, "\xed\xa0\x80 surrogate"), "(text) is not UTF-8"},
        {with(&Feedback::text, "cut \xe2\x82"), "(text) is not UTF-8"},
        {with(&Feedback::text, "\xf4\x90\x80\x80 past the last"), "(text) is not UTF-8"},
        {with(&Feedback::model, "\x1b]0;title\x07"), "(model) holds a control character"},
        {with(&Feedback::rating, 0), "(rating) is not the number of a smiley"},
        {with(&Feedback::rating, FEEDBACK_SMILEYS + 1), "(rating) is not the number of a smiley"},
        {with(&Feedback::rating, -2), "(rating) is not the number of a smiley"},
    };
    for (const auto& [body, error] : refused) {
        const Response answer = post(body);
        EXPECT_EQ(answer.status, 400) << body;
        EXPECT_NE(Json::Parse(answer.body)["error"].AsString().find(error), std::string::npos) << answer.body;
    }

    // Read through a second store on the same file, so this is what was written and not what the
    // services remember. Four entries match the four accepted forms, in order, and none of the
    // refused.
    const std::vector<Feedback> stored =
        FeedbackStore(FeedbackStore::PathBeside(directory.PathOf("services.db"))).All();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0].text, given.text);
    EXPECT_EQ(stored[0].rating, 3);
    EXPECT_EQ(stored[0].memoryMegabytes, 1024);
    EXPECT_EQ(stored[1].text, longest);
    EXPECT_EQ(stored[2].rating, NO_FEEDBACK_RATING);
}

// Whoever holds the feedback's file, with a long write or a long read, holds up no player.
TEST_F(ServicesTest, APlayerNeverWaitsForTheFeedback) {
    const Json ada = Guest("ada");
    ASSERT_EQ(PostFeedback(services, "127.0.0.1", FeedbackForm("Hello")).status, 200);
    Database holder(FeedbackStore::PathBeside(directory.PathOf("services.db")));
    // Takes the feedback's file for this connection alone. A player's request that touched it
    // would have to wait or fail, so the saves and log-ins below must do without it.
    holder.Execute("BEGIN EXCLUSIVE");

    EXPECT_EQ(CodeOf(Save(ada, "saved")), ACCEPTED);
    EXPECT_EQ(DataOf(ada), "saved");
    EXPECT_EQ(CodeOf(Guest("bob")), ACCEPTED);
    holder.Execute("ROLLBACK");
}

TEST_F(ServicesTest, FeedbackTakesNoMoreRoomThanItIsGiven) {
    config.limits.feedbackMegabytes = 1;
    Services bounded(config, directory.PathOf("bounded.db"));
    const Json ada = AskFrom(bounded, "127.0.0.1", "logInWith", Auth("anonymous", "ada", ""));
    std::string longest;
    // Four bytes each, so a text takes 4000 bytes and about 260 of them fill a megabyte. The
    // loop's 1000 posts are therefore more than enough.
    for (int i = 0; i < 1000; ++i) longest += "😀";

    int stored = 0;
    int status = 200;
    // From many addresses, each within its allowance.
    for (int post = 0; post < 1000 && status == 200; ++post) {
        // A new address for each post keeps the allowance per address out of it: post 300 comes
        // from 10.0.1.44.
        status = PostFeedback(bounded, fmt::format("10.0.{}.{}", post / 256, post % 256), FeedbackForm(longest)).status;
        stored += status == 200;
    }
    EXPECT_EQ(status, 507);
    EXPECT_GT(stored, 100);
    // The bound holds for the file on disk, with all that the database adds to the texts.
    EXPECT_LE(std::filesystem::file_size(FeedbackStore::PathBeside(directory.PathOf("bounded.db"))), 1024 * 1024);
    EXPECT_EQ(PostFeedback(bounded, "10.9.9.9", FeedbackForm(longest)).status, 507);
    // Two posts were refused for want of room, but the log is told once, so a full store does not
    // flood it.
    EXPECT_EQ(std::ranges::count_if(TestLog::Warnings(),
                                    [](const std::string& line) { return line.find("is full") != std::string::npos; }),
              1);

    // A full feedback store takes nothing from the players, whose saves go on.
    EXPECT_EQ(CodeOf(AskFrom(bounded, "127.0.0.1", "save", Members{{"fields", Members{{"data", "saved"}}}}, ada)),
              ACCEPTED);
}

TEST_F(ServicesTest, OneAddressMayPostFeedbackOnlySoOften) {
    // Three posts an hour, which come back one at a time: a post is regained every 20 minutes.
    config.limits.feedbackPostsPerAddress = 3;
    config.limits.feedbackPostMinutes = 60;
    Services limited(config, directory.PathOf("limited.db"));
    const auto post = [&](const char* caller) { return PostFeedback(limited, caller, FeedbackForm("Hello")).status; };

    // A malformed post uses up nothing, as the three after it still go through.
    EXPECT_EQ(PostFeedback(limited, "192.0.2.1", "not a form").status, 400);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(post("192.0.2.1"), 200);
    EXPECT_EQ(post("192.0.2.1"), 429);
    EXPECT_EQ(post("192.0.2.2"), 200);
    // After 20 minutes exactly one post has come back; after a further 60 all three have.
    now = now.AddMinutes(20);
    EXPECT_EQ(post("192.0.2.1"), 200);
    EXPECT_EQ(post("192.0.2.1"), 429);
    now = now.AddMinutes(60);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(post("192.0.2.1"), 200);
    EXPECT_EQ(post("192.0.2.1"), 429);
}

// Turned away, a guess is never hashed, which takes long on purpose.
TEST_F(ServicesTest, WrongPasswordsTurnAwayTheirAddressAndThenTheirUser) {
    config.limits.wrongPasswordsPerAddress = 3;
    config.limits.wrongPasswordsPerAccount = 5;
    config.limits.wrongPasswordMinutes = 15;
    Services guarded(config, directory.PathOf("guarded.db"));
    const auto logIn = [&](const char* caller, const std::string& user, const char* password) {
        return CodeOf(AskFrom(guarded, caller, "logIn", Members{{"userName", user}, {"password", password}}));
    };
    for (const char* user : {"ada", "bob"}) {
        ASSERT_EQ(CodeOf(AskFrom(guarded, "x", "signUp", Members{{"userName", user}, {"password", "right"}})),
                  ACCEPTED);
    }

    for (int guess = 0; guess < 3; ++guess) EXPECT_EQ(logIn("guesser", "ada", "wrong"), ErrorCode::WrongCredentials);
    // The address is turned away even with the right password, and for Bob as well, whose password
    // it never tried. The answer thus does not tell whether a guess was right.
    EXPECT_EQ(logIn("guesser", "ada", "right"), ErrorCode::TooManyRequests);
    EXPECT_EQ(logIn("guesser", "bob", "right"), ErrorCode::TooManyRequests);
    // Ada has three wrong guesses against her, below her limit of five, so another address still
    // gets in.
    EXPECT_EQ(logIn("player", "ada", "right"), ACCEPTED);

    // Names that nobody has count alike.
    for (int guess = 0; guess < 3; ++guess) {
        // The answer is the same as for a wrong password, so it does not reveal which names exist,
        // and the address is charged as usual.
        EXPECT_EQ(logIn("namer", "nobody " + std::to_string(guess), "x"), ErrorCode::WrongCredentials);
    }
    EXPECT_EQ(logIn("namer", "bob", "right"), ErrorCode::TooManyRequests);

    // Guessers at more addresses hold the user back too, until its allowance has come back.
    EXPECT_EQ(logIn("second", "ada", "wrong"), ErrorCode::WrongCredentials);
    // The fifth wrong guess at Ada: three, one and one. Her own log-in in between did not clear
    // the count, or the next line would be accepted.
    EXPECT_EQ(logIn("third", "ada", "wrong"), ErrorCode::WrongCredentials);
    EXPECT_EQ(logIn("player", "ada", "right"), ErrorCode::TooManyRequests);
    // The player's address is not at fault, so another user can still log in from it.
    EXPECT_EQ(logIn("player", "bob", "right"), ACCEPTED);
    now = now.AddMinutes(15);
    EXPECT_EQ(logIn("guesser", "ada", "right"), ACCEPTED);
}

// A password hash takes long on purpose: it is no reason to keep another player waiting.
TEST_F(ServicesTest, APasswordBeingHashedHoldsUpNoOtherRequest) {
    // Makes one hash last well beyond the 100 milliseconds slept below, which the test relies on.
    config.passwordIterations = 2'000'000;
    Services slow(config, directory.PathOf("slow.db"));
    const auto ask = [&](const std::string& operation, Json arguments) {
        arguments.Set("appId", config.appId);
        arguments.Set("clientKey", config.clientKey);
        return Json::Parse(slow.Handle({"POST", "/backend/" + operation, arguments.ToString()}, now).body);
    };
    const auto login = [](const char* password) { return Members{{"userName", "ada"}, {"password", password}}; };
    ASSERT_EQ(CodeOf(ask("signUp", login("right"))), ACCEPTED);
    // Logged in before the thread starts, so that only the fetch competes with the hash.
    const Json bob = ask("logInWith", Auth("anonymous", "bob", ""));

    std::atomic<bool> isLoggedIn = false;
    // Both threads read the clock and the configuration, and neither changes them while the other
    // runs.
    std::thread wrongLogIn([&] {
        EXPECT_EQ(CodeOf(ask("logIn", login("wrong"))), ErrorCode::WrongCredentials);
        isLoggedIn = true;
    });
    // Gives the thread time to get into its hash before the fetch is sent.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(CodeOf(ask("fetch", Members{{"sessionToken", bob["sessionToken"]}})), ACCEPTED);
    // Still false, so the fetch was answered during the hash. Had it waited for the hash to end,
    // the flag would most likely be set by now.
    EXPECT_FALSE(isLoggedIn);
    // Joined before the locals it refers to go away; a thread destroyed while joinable would end
    // the program.
    wrongLogIn.join();
    EXPECT_EQ(CodeOf(ask("logIn", login("right"))), ACCEPTED);
}

}  // namespace
}  // namespace Tarnvale::Server
