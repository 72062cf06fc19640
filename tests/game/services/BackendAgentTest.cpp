/*
 * Takes BackendAgent through sign-ins, links, merges and cloud calls and compares the code, error
 * number and text of its answers. Note makes a delegate that records an answer as one string;
 * AtOnce takes an answer given within the call, and Later one that needs frames to pass. The agent
 * is a singleton that holds the current user, so the order of sign-ins, links and log-outs within
 * a test matters.
 */
#include "game/services/backend/BackendAgent.h"

#include <gmock/gmock.h>

#include "game/services/backend/BackendSetting.h"
#include "game/services/backend/auth/BackendAuthUtils.h"
#include "platform/connection/ServiceConnection.h"
#include "support/EngineTest.h"

namespace Backend {
namespace {

using namespace Tarnvale;
using enum BackendAccountType;

class BackendAgentTest : public EngineTest {
protected:
    BackendAgentTest() { dataDirectory.Write("server.json", R"({"passwordIterations": 10})"); }

    auto Noting() {
        return [this](BECode code, BackendErrorCode error, const std::string& given, const auto&...) {
            // The given text is joined last, so an answer without text ends in a space, as OK
            // does. The bare text is kept as well, for the merge test that has to parse it.
            answers.push_back(std::string(EnumName(code)) + " " + std::to_string(error) + " " + given);
            text = given;
        };
    }

    onBEDelegate Note() { return {Forever(), Noting()}; }

    // For calls that return a value. The reference is written when the answer comes, so result has
    // to live until then.
    template <class T>
    onBECloudDelegate<T> Note(T& result) {
        return {Forever(),
                [this, &result](BECode code, BackendErrorCode error, const std::string& given, const T& value) {
                    result = value;
                    Noting()(code, error, given);
                }};
    }

    // The one answer given so far.
    std::string AtOnce() {
        // Taking the answers empties the list for the next step. None or several give a text such
        // as "2 answers", which matches no expected answer, so a double answer fails the test.
        const auto taken = std::exchange(answers, {});
        return taken.size() == 1 ? taken[0] : std::to_string(taken.size()) + " answers";
    }

    std::string Later() {
        // An answer already here would mean that the call did not wait for the backend.
        EXPECT_THAT(answers, testing::IsEmpty());
        RunFrames(5);
        return AtOnce();
    }

    void LogOut() {
        agent.logoutCurrentUser(Note());
        EXPECT_EQ(Later(), OK);
    }

    const std::string OK = "SUCCESS -1 ";
    BackendAgent& agent = BackendAgent::Instance();
    std::vector<std::string> answers;
    std::string text;
};

TEST_F(BackendAgentTest, PreconditionsAnswerAtOnceAndInTheirOrder) {
    bool& isOnline = Platform::ServiceConnection::Current().isReachable;
    isOnline = false;
    agent.linkUserGoogle("g", "code", Note());
    // The connection is down, yet the missing login and the missing link are reported: those
    // checks come before the one for the network.
    EXPECT_EQ(AtOnce(), "USER_NO_LOGIN -1 User no Login");
    agent.unlinkUserGoogle(Note());
    EXPECT_EQ(AtOnce(), "USER_NOT_LINKED -1 User Not Linked to GOOGLE");
    agent.saveUserData(Note());
    EXPECT_EQ(AtOnce(), "NO_CONNECTION -1 No Internet Connection");

    isOnline = true;
    agent.signUpGameCenter("id", "url", "sig", "", "time", "bundle", Note());
    EXPECT_EQ(AtOnce(), "MISSING_CREDENTIAL -1 Missing Game Center Login Credentials");
    agent.mergeAccount("a", "", {}, Note());
    EXPECT_EQ(AtOnce(), "MISSING_CREDENTIAL 104 Secondary Id is Null");
    EXPECT_FALSE(agent.setUserData("data", "text"));

    agent.signInGoogle("g", "code", {});
    RunFrames(5);
    agent.signUpAnonymous(Note());
    EXPECT_EQ(AtOnce(), "USER_ALREADY_LOGIN -1 User already Login");
    agent.linkUserGoogle("", "", Note());
    EXPECT_EQ(AtOnce(), "USER_ALREADY_LINKED -1 User already Linked to GOOGLE");
    agent.updateGoogleAuthData("other", "code", Note());
    // The user is linked as "g", so "other" is refused within the call.
    EXPECT_EQ(AtOnce(), "INVALID_ID -1 Update AuthData for Invalid Google Id");

    EXPECT_TRUE(agent.setUserData("data", "text"));
    isOnline = false;
    // Offline the column reads as null, although it was set a moment ago.
    EXPECT_TRUE(agent.getUserData("data").IsNull());
}

TEST_F(BackendAgentTest, EveryAccountTypeLinksAndLogsInAsTheSameUser) {
    agent.signUp("ada", "secret", "", Note());
    ASSERT_EQ(Later(), OK);
    const std::string ada = agent.CurrentObjectId();

// The name serves as the id too: for GOOGLE the first line becomes linkUserGoogle("Google",
// "code", Note()). A sign-up with a linked id must fail with 208, and a sign-in must lead back to
// the same user. The final unlink leaves that user signed in, ready for the next type.
#define CHECK_TYPE(type, Name, ...)                                 \
    agent.linkUser##Name(#Name, __VA_ARGS__, Note());               \
    EXPECT_EQ(Later(), OK);                                         \
    LogOut();                                                       \
    EXPECT_EQ(agent.getLinkedID(type), "");                         \
    agent.signUp##Name(#Name, __VA_ARGS__, Note());                 \
    EXPECT_EQ(Later(), "BE_ERRORCODE 208 Account already Linked!"); \
    agent.signIn##Name(#Name, __VA_ARGS__, Note());                 \
    EXPECT_EQ(Later(), OK);                                         \
    EXPECT_EQ(agent.CurrentObjectId(), ada);                        \
    EXPECT_EQ(agent.getLinkedID(type), #Name);                      \
    agent.unlinkUser##Name(Note());                                 \
    EXPECT_EQ(Later(), OK);                                         \
    EXPECT_FALSE(agent.isUserLinked(type))

    CHECK_TYPE(SOCIAL_NETWORK, SocialNetwork, "token");
    CHECK_TYPE(GAME_CENTER, GameCenter, "url", "sig", "salt", "time", "bundle");
    CHECK_TYPE(GOOGLE, Google, "code");
    CHECK_TYPE(GSERVICE_PLAYER, GServicePlayer, "code");
    CHECK_TYPE(OS_SIGN_IN, OsSignIn, "token");
    CHECK_TYPE(XIAO_MI, XiaoMi, true, "token");
#undef CHECK_TYPE
}

TEST_F(BackendAgentTest, AFailedLinkLeavesTheLinkOfAnEarlierAttempt) {
    agent.signInGoogle("taken", "code", Note());
    ASSERT_EQ(Later(), OK);
    LogOut();
    agent.signUpAnonymous(Note());
    ASSERT_EQ(Later(), OK);

    // Both links are sent without a pause. The first has no delegate, so the single answer seen
    // below belongs to the second.
    agent.linkUserGoogle("mine", "code", {});
    agent.linkUserGoogle("taken", "code", Note());
    EXPECT_EQ(Later(), "BE_ERRORCODE 208 Account already Linked!");
    EXPECT_EQ(agent.getLinkedID(GOOGLE), "mine");
}

TEST_F(BackendAgentTest, TasksMapToCodes) {
    std::stop_source stop;
    const auto cancelled = BackendAuthUtils::LoginGoogleAsync("g", "code", stop.get_token());
    // The stop comes after the login has begun and before a frame has run.
    stop.request_stop();
    const Platform::BackendTask unexplained;
    unexplained.Fail({});
    RunFrames();

    const std::pair<Platform::BackendTask, std::string> cases[] = {
        {cancelled, "BE_CANCELLED -1 Task Cancelled."},
        {unexplained, "BE_NO_EXCEPTION -1 "},
        {Platform::BackendTask::Failed({.message = "other"}), "BE_ERRORCODE -1 other"},
        {BackendAuthUtils::SignUpGoogleAsync(Json::Object()),
         "BE_ERRORCODE 250 Id is not provided for this service: google"},
    };
    for (const auto& [task, expected] : cases) {
        // Both outputs start with values that no case expects, so a checkTaskComplete that left
        // one untouched would show up.
        BackendErrorCode error = 0;
        std::string message = "stale";
        const BECode code = BackendAgent::checkTaskComplete(task, error, message);
        Note()(code, error, message);
        EXPECT_EQ(AtOnce(), expected);
    }
    EXPECT_FALSE(agent.IsCurrentUserAvailable());
}

TEST_F(BackendAgentTest, TwoUsersOfOneRunCanBeMergedAndTheNewTokenIsNotLogged) {
    BackendSetting::Instance().finalLogEnabled = true;
    agent.signUpAnonymous("ada", Note());
    ASSERT_EQ(Later(), OK);
    const std::string ada = agent.CurrentObjectId();
    LogOut();
    agent.signInSocialNetwork("f", "token", Note());
    ASSERT_EQ(Later(), OK);
    const std::string bob = agent.CurrentObjectId();

    Json columns;
    agent.checkMergeAccount(ada, "nobody", {"data"}, Note(columns));
    EXPECT_EQ(Later(), "SOCIAL_NETWORK_NOT_FOUND -1 No user holds that id");
    agent.mergeAccount(ada, bob, Json::Object{{"data", "merged"}}, Note());
    // On success the text is JSON with a new session token, so only the start of the answer can be
    // compared.
    ASSERT_THAT(Later(), testing::StartsWith(OK));
    const std::string token = Json::Parse(text)["sessionToken"].AsString();
    // Finding the merge line shows that logging was on; otherwise the absence of the token would
    // prove nothing.
    EXPECT_TRUE(TestLog::Contains("Func Name: MergeAccount, Result: "));
    EXPECT_FALSE(TestLog::Contains(token));

    LogOut();
    agent.signInWithSessionToken(token, Note());
    ASSERT_EQ(Later(), OK);
    EXPECT_EQ(agent.getUserData("data"), "merged");

    std::vector<std::string> authTypes;
    agent.checkAccountLinkage(ada, Note(authTypes));
    EXPECT_EQ(Later(), OK);
    // The merged user now has the sign-in methods of both, and the second user is gone, as the -20
    // below shows.
    EXPECT_THAT(authTypes, testing::UnorderedElementsAre("anonymous", "facebook"));
    agent.checkAccountLinkage(bob, Note(authTypes));
    EXPECT_EQ(Later(), "CLOUDFUNC_ERROR -20 User not found");

    std::string time;
    const DateTime asked = host.Now();
    agent.callCloudFunction("getServerTime", Json::Object(), Note(time));
    EXPECT_EQ(Later(), OK);
    EXPECT_EQ(DateTime::Parse(time), asked);
}

}  // namespace
}  // namespace Backend
