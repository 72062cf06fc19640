/*
 * Checks sign-in, linking and the transfer of the cloud copy through Cloud, without playing the
 * game. StartUp builds a device on a data folder, signs in to the game service and makes a guest
 * on the server; Link then ties that guest to the account, or switches to the user who already has
 * it. Await and Transfers run frames until a request is answered. Starting again on the same
 * folder stands for a restart.
 */
#include "game/services/backend/cloud/Cloud.h"

#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "game/services/backend/BackendAgent.h"
#include "game/services/backend/BackendSetting.h"
#include "game/services/backend/cloud/BackendAuthenticator.h"
#include "game/services/backend/cloud/GameServiceAuthenticator.h"
#include "game/services/backend/cloud/Logger.h"
#include "game/services/gameservices/GServiceSetting.h"
#include "platform/backend/BackendClient.h"
#include "support/ServerProcess.h"
#include "support/SimulatedDevice.h"
#include "support/TestLog.h"

namespace Tarnvale::Tools::CloudWrapper {
namespace {

using BackendAuthenticator::IsAccountLinkedToAuthProvider;

class CloudTest : public testing::Test {
protected:
    // Waits for the first answer and then runs five more frames, so that a second answer is caught
    // as well: exactly one is allowed.
    template <class Request>
    void Await(Request request) {
        int answers = 0;
        request(Action(device->engine.UntilEnded(), [&] { ++answers; }));
        device->RunUntil([&] { return answers > 0; });
        for (int frame = 0; frame < 5; ++frame) device->host.RunFrame();
        EXPECT_EQ(answers, 1);
    }

    bool Transfers(void (*transfer)(const SuccessCallback&)) {
        // Empty until the answer comes, which keeps "no answer yet" apart from a failure.
        std::optional<bool> result;
        transfer({device->engine.UntilEnded(), [&](bool success) { result = success; }});
        device->RunUntil([&] { return result.has_value(); });
        return *result;
    }

    void SignIn(ConnectionMethod method) {
        Await([=](const Action& done) { Cloud::SignInGameService(method, done); });
    }

    void StartUp(const TempDirectory& data, const std::string& serverUrl = {}) {
        // The old device is destroyed before the new one is built, so two do not use a folder at
        // once.
        device.emplace(data, serverUrl);
        SignIn(ConnectionMethod::DEFAULT);
        Await(Cloud::SignUpServerAsGuest);
    }

    void Link() {
        SignIn(ConnectionMethod::FORCE_LOGIN);
        Await(Cloud::SignInServerUsingGameService);
    }

    TempDirectory first, second;
    std::optional<SimulatedDevice> device;
};

TEST_F(CloudTest, ASecondDeviceWithTheSameAccountGetsTheCloudCopyFromARealServer) {
    const TempDirectory serverFiles;
    const ServerProcess server(serverFiles.PathOf("db"));

    StartUp(first, server.Address());
    const std::string player = Cloud::UserId();
    EXPECT_FALSE(IsAccountLinkedToAuthProvider());
    Link();
    EXPECT_EQ(Cloud::UserId(), player);
    Cloud::SetCloudData("the kingdom");
    ASSERT_TRUE(Transfers(Cloud::UploadCloudData));

    second.Write("account.json", first.Read("account.json"));
    StartUp(second, server.Address());
    // The second device begins as a guest of its own; linking replaces that guest by the user of
    // the first.
    EXPECT_NE(Cloud::UserId(), player);
    Link();
    ASSERT_TRUE(Transfers(Cloud::DownloadCloudData));
    EXPECT_EQ(Cloud::UserId(), player);
    EXPECT_EQ(Cloud::CloudData(), "the kingdom");

    // Knowing the id alone gives nothing.
    const TempDirectory thief;
    Json forged = Json::Parse(first.Read("account.json"));
    // The id is right and the secret wrong, so the link must end without a login to the server.
    forged.Set("secret", "guessed");
    thief.Write("account.json", forged.ToString());
    StartUp(thief, server.Address());
    Link();
    EXPECT_FALSE(Cloud::IsLoggedInToServer());
}

TEST_F(CloudTest, TheLinkLastsUntilAnotherAccountSignsIn) {
    StartUp(first);
    Link();
    const std::string player = Cloud::UserId();
    StartUp(first);
    Link();
    EXPECT_EQ(Cloud::UserId(), player);

    // The account is swapped within the same folder, so the earlier link no longer fits and
    // another user must be signed in.
    first.Write("account.json", R"({"id": "another", "secret": "secret"})");
    StartUp(first);
    Link();
    EXPECT_NE(Cloud::UserId(), player);
    EXPECT_EQ(BackendAuthenticator::LinkedId(), "another");
}

TEST_F(CloudTest, WithoutAServerEveryStepIsStillAnswered) {
    StartUp(first, "http://127.0.0.1:1");
    Link();
    EXPECT_EQ(Cloud::UserId(), "");
    EXPECT_FALSE(Transfers(Cloud::DownloadCloudData));
    EXPECT_FALSE(Transfers(Cloud::UploadCloudData));
    EXPECT_EQ(Cloud::CloudData(), std::nullopt);
}

TEST_F(CloudTest, AFailedSignInIsNotRepeatedUntilOneIsForced) {
    // Writing below account.json.tmp makes a folder of that name, which stands in the way of
    // storing the account, so the sign-in fails and autoConnect becomes 0. A result of -1 would
    // mean that nothing was noted.
    first.Write("account.json.tmp/in-the-way", "");
    StartUp(first);
    EXPECT_EQ(Preferences::Current().GetInt("autoConnect", -1), 0);

    // The account is usable now, but the default sign-in stays off until a forced one succeeds;
    // the start after that logs in by itself.
    first.Write("account.json", R"({"id": "ada", "secret": "secret"})");
    StartUp(first);
    EXPECT_FALSE(GameServiceAuthenticator::IsGameServiceLoggedIn());
    SignIn(ConnectionMethod::FORCE_LOGIN);
    StartUp(first);
    EXPECT_TRUE(GameServiceAuthenticator::IsGameServiceLoggedIn());
}

TEST_F(CloudTest, ALateAnswerCompletesOnlyItsOwnRequest) {
    StartUp(first);
    const Lifetime run = device->engine.UntilEnded();
    // Still unanswered when the sign-in below replaces it. Its late answer must not complete that
    // sign-in, so the link is checked inside the callback.
    Cloud::DownloadRemoteConfig({run, [] { ADD_FAILURE() << "a replaced request was answered"; }});
    Await([&](const Action& done) {
        Cloud::SignInServerUsingGameService({run, [done] {
                                                 EXPECT_TRUE(IsAccountLinkedToAuthProvider());
                                                 done();
                                             }});
    });
}

TEST_F(CloudTest, ATimeOutAnswersOnceAndTheLinkStillHappens) {
    StartUp(first);
    Await([&](const Action& done) {
        Cloud::SignInServerUsingGameService(done);
        // A single frame longer than the time-out makes it expire before the link is done. The
        // real answer comes during the extra frames of Await and must link without calling done
        // again.
        device->engine.RunFrame(CloudInstance::TIMEOUT_DURATION + 1);
        EXPECT_TRUE(TestLog::Contains("Timeout..."));
        EXPECT_FALSE(IsAccountLinkedToAuthProvider());
    });
    EXPECT_TRUE(IsAccountLinkedToAuthProvider());
}

TEST_F(CloudTest, NoSecretReachesTheLogWithEverySwitchOn) {
    // Built without StartUp, because the switches have to be on before the first request.
    device.emplace(first);
    Backend::BackendSetting::Instance().finalLogEnabled = true;
    Corvantis::GService::GServiceSetting::Instance().isLoggingEnabled = true;
    CloudInstance::Instance();
    Logger::Instance()->isLogEnabled = true;
    Await(Cloud::SignUpServerAsGuest);
    Link();
    std::optional<CloudAuthData> authData;
    GameServiceAuthenticator::GetAuthData({device->engine.UntilEnded(), [&](const auto& given) { authData = given; }});
    device->RunUntil([&] { return authData.has_value(); });

    // These lines show that the switches took effect, so the searches below mean something.
    EXPECT_TRUE(TestLog::Contains("onRequestAuthCodeResult : True") && TestLog::Contains("Link done.. code SUCCESS"));
    const Platform::BackendUser& user = *Platform::BackendClient::Current().CurrentUser();
    for (const std::string& secret :
         {authData->auth_code, user.sessionToken, user.authData["anonymous"]["id"].AsString(),
          Json::Parse(first.Read("account.json"))["secret"].AsString()}) {
        EXPECT_FALSE(TestLog::Contains(secret));
        EXPECT_EQ(authData->ToString().find(secret), std::string::npos);
        EXPECT_EQ(first.Read("services.db").find(secret), std::string::npos);
    }
}

TEST_F(CloudTest, AnUpdateIsRequiredOnlyBelowAReadableMinimumVersion) {
    // A longer version counts as higher: with 1.2 running, a minimum of 1.2.1 requires an update.
    // A minimum without a dot, with a part that is no number, or missing altogether requires none.
    const std::pair<Json, bool> cases[] = {{"9999.0", true},         {Host::Version() + ".1", true},
                                           {Host::Version(), false}, {"0.10", false},
                                           {"9999", false},          {"9999.x", false},
                                           {Json(), false}};
    for (const auto& [minimum, isRequired] : cases) {
        first.Write("server.json", R"({"backendConfig": {"minimumVer_Android": )" + minimum.ToString() + "}}");
        device.emplace(first);
        Await(Cloud::DownloadRemoteConfig);
        EXPECT_EQ(Cloud::IsGameRequireUpdate(), isRequired) << minimum.ToString();
    }
}

}  // namespace
}  // namespace Tarnvale::Tools::CloudWrapper
