#include "server/Services.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/host/Host.h"
#include "server/feedback/FeedbackStore.h"
#include "support/TempDirectory.h"

namespace Tarnvale::Server {
namespace {

using Members = Json::Object;

ServerConfig QuickConfig() {
    ServerConfig config = ServerConfig::Load(Host::AssetDirectory());
    config.passwordIterations = 10;
    return config;
}

ErrorCode CodeOf(const Json& answer) {
    return ErrorCode{answer.Find("code") ? answer["code"].AsInt() : 0};
}

constexpr ErrorCode ACCEPTED{0};

class ServicesTest : public testing::Test {
protected:
    Json Ask(const std::string& operation, Json arguments, const Json& user = {}) {
        if (!arguments.Find("appId")) arguments.Set("appId", config.appId);
        if (!arguments.Find("clientKey")) arguments.Set("clientKey", config.clientKey);
        if (user.IsObject()) arguments.Set("sessionToken", user["sessionToken"]);
        return Json::Parse(services.Handle({"POST", "/backend/" + operation, arguments.ToString()}, now).body);
    }

    static Json Auth(const char* type, const char* id, const char* proof) {
        return Members{{"authType", type},
                       {"authData", Members{{"id", id}, {"auth_code", proof}, {"access_token", proof}}}};
    }

    Json Guest(const char* id) { return Ask("logInWith", Auth("anonymous", id, "")); }
    Json Save(const Json& user, std::string data) {
        return Ask("save", Members{{"fields", Members{{"data", data}}}}, user);
    }
    std::string DataOf(const Json& user) { return Ask("fetch", {}, user)["fields"]["data"].StringOr("none"); }

    Json Function(const char* name, Json parameters, const Json& user, Json::Array tickets = {}) {
        return Ask("function", Members{{"name", name}, {"parameters", parameters}, {"tickets", tickets}},
                   user)["result"];
    }

    int Holders(const char* id) {
        return Ask("count", Members{{"where", "authData.google.id"}, {"equals", id}})["count"].AsInt();
    }

    TempDirectory directory;
    ServerConfig config = QuickConfig();
    Services services{config, directory.PathOf("services.db")};
    DateTime now = DateTime::From(2027, 1, 4);
};

TEST_F(ServicesTest, ASessionReadsAndWritesOnlyItsOwnUser) {
    const std::string awkward = std::string("'); DROP TABLE users;--\"\\\r\n\t") + '\0' + "é😀";
    const Json ada = Guest("ada"), bob = Guest("bob");
    Save(ada, awkward);
    Ask("save", Members{{"objectId", ada["objectId"]}, {"fields", Members{{"data", "bob's"}}}}, bob);

    EXPECT_EQ(DataOf(ada), awkward);
    EXPECT_EQ(Ask("fetch", Members{{"objectId", ada["objectId"]}}, bob)["fields"]["data"], "bob's");
    for (const Json& token : {Json(), ada["objectId"], ada["ticket"]}) {
        EXPECT_EQ(CodeOf(Ask("fetch", Members{{"sessionToken", token}})), ErrorCode::UnknownSession);
    }
    Ask("logOut", {}, ada);
    EXPECT_EQ(CodeOf(Save(ada, "late")), ErrorCode::UnknownSession);
    EXPECT_EQ(DataOf(Guest("ada")), awkward);
}

TEST_F(ServicesTest, AnAuthIdHasOneHolderAndKeepsItsProof) {
    const Json ada = Guest("ada"), bob = Guest("bob");
    EXPECT_EQ(Holders("g"), 0);
    EXPECT_EQ(CodeOf(Ask("link", Auth("google", "g", "right"), ada)), ACCEPTED);
    EXPECT_EQ(Holders("g"), 1);
    EXPECT_EQ(CodeOf(Ask("link", Auth("google", "g", "right"), bob)), ErrorCode::AccountAlreadyLinked);
    EXPECT_EQ(CodeOf(Ask("logInWith", Auth("google", "g", "wrong"))), ErrorCode::WrongCredentials);
    EXPECT_EQ(Ask("logInWith", Auth("google", "g", "right"))["objectId"], ada["objectId"]);

    EXPECT_EQ(CodeOf(Ask("link", Auth("google", "g", "renewed"), ada)), ACCEPTED);
    Ask("unlink", Members{{"authType", "google"}}, ada);
    EXPECT_EQ(Holders("g"), 0);
    EXPECT_EQ(CodeOf(Ask("link", Auth("google", "g", "right"), bob)), ErrorCode::WrongCredentials);
    EXPECT_EQ(CodeOf(Ask("link", Auth("google", "g", "renewed"), bob)), ACCEPTED);
}

TEST_F(ServicesTest, AMergeNeedsProofOfBothUsers) {
    const Json ada = Guest("ada"), bob = Ask("logInWith", Auth("facebook", "f", "token"));
    Save(ada, "ada's");
    const Json merge = Members{
        {"primaryId", ada["objectId"]}, {"secondaryId", bob["objectId"]}, {"data", Members{{"data", "merged"}}}};
    const Json check = Members{{"userId", ada["objectId"]}, {"facebookId", "f"}, {"columnDatas", Json::Array{"data"}}};

    EXPECT_EQ(Function("MergeAccount", merge, ada)["status"], -21);
    EXPECT_EQ(Function("MergeAccount", merge, bob, {bob["ticket"], "made up"})["status"], -20);
    EXPECT_EQ(Function("CheckAccountMerge", check, ada)["status"], -21);
    EXPECT_EQ(Function("CheckAccountMerge", check, bob)["status"], -20);
    EXPECT_EQ(Function("CheckAccountLinkage", check, bob)["status"], -20);
    now = now.AddHours(1);
    EXPECT_EQ(Function("MergeAccount", merge, bob, {ada["ticket"]})["status"], -20);
    EXPECT_EQ(DataOf(ada), "ada's");

    const Json::Array fresh{Guest("ada")["ticket"]};
    EXPECT_EQ(Function("CheckAccountMerge", check, bob, fresh)["message"]["primary"]["data"], "ada's");
    const Json newSession = Json::Parse(Function("MergeAccount", merge, bob, fresh)["message"].AsString());
    EXPECT_EQ(DataOf(newSession), "merged");
    EXPECT_EQ(CodeOf(Ask("fetch", {}, bob)), ErrorCode::UnknownSession);
    EXPECT_EQ(Ask("logInWith", Auth("facebook", "f", "token"))["objectId"], ada["objectId"]);
}

TEST_F(ServicesTest, ABadRequestIsRefusedAndChangesNothing) {
    const Json ada = Guest("ada"), bob = Guest("bob");
    Save(ada, "kept");
    const std::string before = directory.Read("services.db");

    Members manyFields;
    for (size_t index = 0; index < MAX_FIELDS; ++index) manyFields.emplace_back(std::to_string(index), 1);
    // This one fails after it has opened a session.
    const Json halfMerge =
        Members{{"name", "MergeAccount"},
                {"tickets", Json::Array{bob["ticket"]}},
                {"parameters", Members{{"primaryId", bob["objectId"]}, {"secondaryId", ada["objectId"]}, {"data", 7}}}};
    const Json change = Members{{"data", "lost"}};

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
    for (const std::string& body : {std::string(), std::string("{\"appId\":"), std::string(100'000, '[')}) {
        EXPECT_EQ(services.Handle({"POST", "/backend/save", body}, now).status, 400);
    }
    EXPECT_TRUE(directory.Read("services.db") == before);
}

TEST_F(ServicesTest, PasswordsAreCheckedAndNoSecretIsStored) {
    const Json login = Members{{"userName", "ada"}, {"password", "correct horse"}};
    const Json ada = Ask("signUp", login);
    EXPECT_EQ(CodeOf(Ask("signUp", login)), ErrorCode::UserNameTaken);
    EXPECT_EQ(CodeOf(Ask("logIn", Members{{"userName", "ada"}, {"password", "x"}})), ErrorCode::WrongCredentials);
    EXPECT_EQ(Ask("logIn", login)["objectId"], ada["objectId"]);
    Ask("link", Auth("google", "g", "the auth code"), ada);
    Guest("the anonymous id");

    const std::string stored = directory.Read("services.db");
    EXPECT_NE(stored.find(ada["objectId"].AsString()), std::string::npos);
    for (const Json& secret :
         {login["password"], ada["sessionToken"], ada["ticket"], Json("the auth code"), Json("the anonymous id")}) {
        EXPECT_EQ(stored.find(secret.AsString()), std::string::npos) << secret.AsString();
    }
}

TEST_F(ServicesTest, ASessionEndsAYearAfterItWasLastExtended) {
    const Json idle = Guest("idle"), saving = Guest("saving"), extending = Guest("extending");
    now = now.AddDays(300);
    Save(saving, "text");
    EXPECT_EQ(Function("extendSessionToken", {}, extending)["status"], 0);
    now = now.AddDays(300);
    EXPECT_EQ(CodeOf(Ask("fetch", {}, idle)), ErrorCode::UnknownSession);
    EXPECT_EQ(CodeOf(Ask("fetch", {}, saving)), ACCEPTED);
    EXPECT_EQ(CodeOf(Ask("fetch", {}, extending)), ACCEPTED);
}

TEST_F(ServicesTest, FeedbackIsStoredInItsOwnTableWithinItsBounds) {
    Feedback given{.text = "Lovely ß & more=less", .rating = 3, .version = "1.0.0", .memoryMegabytes = 1024};
    const auto post = [&](std::string body) { return services.Handle({"POST", "/feedback", std::move(body)}, now); };
    EXPECT_EQ(post(EncodeForm(given.ToForm())).status, 200);

    const auto withText = [&](std::string text) {
        Feedback changed = given;
        changed.text = std::move(text);
        return EncodeForm(changed.ToForm());
    };
    std::string longest;
    for (int i = 0; i < 1000; ++i) longest += "é";
    EXPECT_EQ(post(withText(longest)).status, 200);
    EXPECT_EQ(post(withText(longest + "e")).status, 413);
    EXPECT_EQ(post(std::string(MAX_FEEDBACK_BYTES + 1, 'a')).status, 413);
    FormFields extra = given.ToForm();
    extra.emplace_back("entry.1", "x");
    FormFields repeated = given.ToForm();
    repeated.back() = repeated.front();
    for (const std::string& refused : {EncodeForm(extra), EncodeForm(repeated), withText(""), std::string("text=%zz"),
                                       EncodeForm({{"entry.47930214", "three"}})}) {
        EXPECT_EQ(post(refused).status, 400) << refused;
    }

    const std::vector<Feedback> stored = FeedbackStore(directory.PathOf("services.db")).All();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].text, given.text);
    EXPECT_EQ(stored[0].rating, 3);
    EXPECT_EQ(stored[0].memoryMegabytes, 1024);
    EXPECT_EQ(stored[1].text, longest);
}

// A password hash takes long on purpose: it is no reason to keep another player waiting.
TEST_F(ServicesTest, APasswordBeingHashedHoldsUpNoOtherRequest) {
    config.passwordIterations = 2'000'000;
    Services slow(config, directory.PathOf("slow.db"));
    const auto ask = [&](const std::string& operation, Json arguments) {
        arguments.Set("appId", config.appId);
        arguments.Set("clientKey", config.clientKey);
        return Json::Parse(slow.Handle({"POST", "/backend/" + operation, arguments.ToString()}, now).body);
    };
    const auto login = [](const char* password) { return Members{{"userName", "ada"}, {"password", password}}; };
    ASSERT_EQ(CodeOf(ask("signUp", login("right"))), ACCEPTED);
    const Json bob = ask("logInWith", Auth("anonymous", "bob", ""));

    std::atomic<bool> isLoggedIn = false;
    std::thread wrongLogIn([&] {
        EXPECT_EQ(CodeOf(ask("logIn", login("wrong"))), ErrorCode::WrongCredentials);
        isLoggedIn = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(CodeOf(ask("fetch", Members{{"sessionToken", bob["sessionToken"]}})), ACCEPTED);
    EXPECT_FALSE(isLoggedIn);
    wrongLogIn.join();
    EXPECT_EQ(CodeOf(ask("logIn", login("right"))), ACCEPTED);
}

}  // namespace
}  // namespace Tarnvale::Server
