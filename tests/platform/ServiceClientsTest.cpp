/*
 * Runs the game's service clients (accounts, saved fields, server time, flags and feedback) on a
 * simulated device, first against services in the same process and then against a server that
 * misbehaves. One temporary directory outlives the devices, so a test restarts the game by
 * starting a new device on the files the last one left. Requests are asynchronous, and the helpers
 * turn each into a plain result by running the device until the answer is in. The damage tests
 * write broken files between or before such starts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/UnreliableServer.h"
#include "platform/account/DeviceAccount.h"
#include "platform/backend/BackendClient.h"
#include "platform/feedback/FeedbackForm.h"
#include "platform/flags/RemoteFlags.h"
#include "platform/time/ServerTime.h"
#include "server/store/Database.h"
#include "support/SimulatedDevice.h"

namespace Tarnvale::Platform {
namespace {

namespace fs = std::filesystem;
using Fault = UnreliableServer::Fault;

class ServiceClientsTest : public testing::Test {
protected:
    // An empty URL selects the services inside the process. Calling this again acts as a restart:
    // emplace destroys the running device, and with it whatever it does on quitting, before the
    // next one reads the same directory.
    void Start(const std::string& serverUrl = {}) {
        device.emplace(data, serverUrl);
        const auto config = Server::ServerConfig::Load(Host::AssetDirectory());
        Client().Initialize(config.appId, "", config.clientKey);
    }

    static BackendClient& Client() { return BackendClient::Current(); }
    static BackendTask LogIn(const char* id) { return Client().LogInWith("anonymous", Json::Object{{"id", id}}); }

    // A cancelled task counts as a failure too, so a test that cares about the difference has to
    // ask the task itself.
    bool Succeeds(const BackendTask& task) {
        device->RunUntil([&] { return task.IsCompleted(); });
        return !task.IsFaulted() && !task.IsCancelled();
    }

    bool Uploads(std::string text) {
        Client().SetField("data", std::move(text));
        return Succeeds(Client().Save());
    }

    ServerTimeAnswer AskTime() {
        // The answer may itself report a failure, so the optional only tells whether one has
        // arrived.
        std::optional<ServerTimeAnswer> answer;
        RequestServerTime(device->engine.UntilEnded(), [&](const ServerTimeAnswer& given) { answer = given; });
        device->RunUntil([&] { return answer.has_value(); });
        return *answer;
    }

    ConfigOrigin FetchFlags() {
        Scope scope;
        std::optional<ConfigOrigin> origin;
        RemoteFlags::Current().OnFetchCompleted().Subscribe(scope.Begin(), [&](ConfigOrigin given) { origin = given; });
        RemoteFlags::Current().Fetch();
        device->RunUntil([&] { return origin.has_value(); });
        return *origin;
    }

    bool IsPrivate(const char* file) const {
        return fs::status(data.PathOf(file)).permissions() == (fs::perms::owner_read | fs::perms::owner_write);
    }

    // Declared before the device, so that it is destroyed after it and the device can still write
    // its files while shutting down.
    TempDirectory data;
    std::optional<SimulatedDevice> device;
};

TEST_F(ServiceClientsTest, InProcessTheyFollowTheHostsClockAndTheConfigurationFile) {
    data.Write("server.json", R"({"flags": {"event_chinese_newyear": true}})");
    Start();
    device->host.Skip(86'400);
    const DateTime asked = device->host.Now();
    EXPECT_EQ(AskTime().time, asked);
    EXPECT_EQ(FetchFlags(), ConfigOrigin::Remote);
    EXPECT_TRUE(RemoteFlags::Current().Configuration().GetBool("event_chinese_newyear", false));
    EXPECT_TRUE(RemoteFlags::Current().Configuration().GetBool("absent", true));
}

TEST(RemoteConfigurationTest, ReadsEachKindAndFallsBackOnAnyOther) {
    const RemoteConfiguration configuration{
        Json::Parse(R"({"name": "boss", "count": 7, "half": 2.5, "huge": 1e12, "on": true})")};
    EXPECT_EQ(configuration.GetString("name", "-"), "boss");
    EXPECT_EQ(configuration.GetString("count", "-"), "-");
    EXPECT_EQ(configuration.GetInt("count", -1), 7);
    // In turn a fraction, a number beyond the range of int, a boolean, a string and a missing
    // name: none is rounded, cut or converted.
    for (const char* notAnInt : {"half", "huge", "on", "name", "absent"}) {
        EXPECT_EQ(configuration.GetInt(notAnInt, -1), -1) << notAnInt;
    }
}

TEST_F(ServiceClientsTest, TheUserIsKeptPrivatelyForItsOwnServerUntilLoggedOut) {
    Start();
    ASSERT_TRUE(Succeeds(LogIn("ada")));
    Client().SetField("data", "sent while quitting");
    // The save is deliberately not awaited. The next Start ends the device while it is under way,
    // and the Fetch further down proves that it still reached the store.
    Client().Save();

    // Another server must not see this user, yet must not erase it either: the start after this
    // one finds it again.
    Start("http://127.0.0.1:1");
    EXPECT_FALSE(Client().CurrentUser());
    Start();
    EXPECT_TRUE(IsPrivate("user.json") && IsPrivate("services.db"));
    ASSERT_TRUE(Succeeds(Client().Fetch()));
    EXPECT_EQ(Client().CurrentUser()->fields["data"], "sent while quitting");
    EXPECT_EQ(Client().CurrentUser()->authData["anonymous"]["id"], "ada");

    Client().LogOut();
    EXPECT_FALSE(Client().CurrentUser());
    Start();
    EXPECT_FALSE(Client().CurrentUser());
}

TEST_F(ServiceClientsTest, ADamagedUserFileIsSetAsideAndNobodyIsSignedIn) {
    // This is well-formed JSON whose objectId is a number, so parsing alone would not reveal the
    // damage.
    data.Write("user.json", R"({"objectId": 7})");
    Start();
    EXPECT_FALSE(Client().CurrentUser());
    EXPECT_EQ(data.Read("user.json.damaged"), R"({"objectId": 7})");
    ASSERT_TRUE(Succeeds(LogIn("ada")));
    Start();
    EXPECT_TRUE(Client().CurrentUser());
}

TEST_F(ServiceClientsTest, AnAnswerForAUserWhoHasLeftDoesNotTouchTheNext) {
    Start();
    ASSERT_TRUE(Succeeds(LogIn("ada")) && Uploads("ada's"));
    const BackendTask next = LogIn("bob");
    // Issued while ada is still signed in. Once bob's login succeeds it is cancelled, so ada's
    // text cannot land in bob's fields.
    const BackendTask late = Client().Fetch();
    ASSERT_TRUE(Succeeds(next));
    EXPECT_TRUE(late.IsCancelled());
    EXPECT_TRUE(Client().CurrentUser()->fields["data"].IsNull());
}

TEST_F(ServiceClientsTest, ADamagedStoreIsSetAsideAndItsUserDropped) {
    Start();
    ASSERT_TRUE(Succeeds(LogIn("ada")));
    // The device has to let go of the store before the file is overwritten.
    device.reset();
    data.Write("services.db", "a file that is no database at all");
    data.Write("services.db.damaged", "an earlier one");

    Start();
    EXPECT_FALSE(Succeeds(Client().Fetch()));
    EXPECT_FALSE(Client().CurrentUser());
    // An earlier damaged copy is kept, and the new one gets the next free number.
    EXPECT_EQ(data.Read("services.db.damaged.2"), "a file that is no database at all");
    EXPECT_TRUE(Succeeds(LogIn("bob")));
}

TEST_F(ServiceClientsTest, AStoreThatIsNotOursIsSetAsideAndBuiltAnew) {
    // The second schema has a users table with other columns, so finding a table of that name is
    // not enough to accept the file.
    for (const char* schema : {"CREATE TABLE recipes (name TEXT)", "CREATE TABLE users (name TEXT)"}) {
        SCOPED_TRACE(schema);
        device.reset();
        std::filesystem::remove(data.PathOf("services.db"));
        // Removed for each schema, or the copy set aside in the first pass would satisfy the check
        // in the second.
        std::filesystem::remove(data.PathOf("services.db.damaged"));
        Server::Database(data.PathOf("services.db")).Execute(schema);

        Start();
        EXPECT_TRUE(Succeeds(LogIn("ada")));
        EXPECT_TRUE(data.Has("services.db.damaged"));
        Start();
        EXPECT_TRUE(Succeeds(Client().Fetch()));
    }
}

// The feedback's table lives in the store's file, and must not make the store look like another program's.
TEST_F(ServiceClientsTest, FeedbackLeavesTheAccountsThatShareItsFile) {
    Start();
    ASSERT_TRUE(Succeeds(LogIn("ada")) && Uploads("kept"));
    std::optional<std::string> failure;
    FeedbackForm::Post(device->engine.UntilEnded(), Server::Feedback{.text = "Lovely"}, "",
                       [&](const std::string& given) { failure = given; });
    device->RunUntil([&] { return failure.has_value(); });
    ASSERT_EQ(*failure, "");

    device.reset();
    Start();
    ASSERT_TRUE(Succeeds(LogIn("ada")) && Succeeds(Client().Fetch()));
    EXPECT_EQ(Client().CurrentUser()->fields["data"], "kept");
    EXPECT_FALSE(data.Has("services.db.damaged"));
}

TEST_F(ServiceClientsTest, AStoreThatCannotBeOpenedFailsOnlyTheBackend) {
    // Writing a file below this path turns services.db into a directory, which cannot be opened as
    // a database. Time and flags do not need the store and go on working.
    data.Write("services.db/in-the-way", "");
    Start();
    EXPECT_FALSE(Succeeds(LogIn("ada")));
    EXPECT_TRUE(AskTime().time);
    EXPECT_EQ(FetchFlags(), ConfigOrigin::Remote);
}

TEST_F(ServiceClientsTest, AMisbehavingServerFailsEveryRequestAndHarmsNothing) {
    UnreliableServer server;
    Start(server.address);
    ASSERT_TRUE(Succeeds(LogIn("ada")) && Uploads("kept"));

    // Besides silence and a broken connection, these are a body that is not JSON, JSON of the
    // wrong shape, and two error statuses. The last has a date as its body, which must not pass
    // for the server's time.
    const Fault faults[] = {
        {Fault::Silence},
        {Fault::DeathMidUpload},
        {Fault::Answer, {200, "<html>\xff"}},
        {Fault::Answer, {200, "[]"}},
        {Fault::Answer, {403, "Forbidden"}},
        {Fault::Answer, {500, "2031-04-09"}},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(&fault - faults);
        server.SetFault(fault);
        // Only silence runs into the deadline, so it is cut short there. The other faults get
        // ample time, so that they fail by their own doing.
        ServiceConnection::Current().deadlineSeconds = fault.kind == Fault::Silence ? 0.05 : 10;
        EXPECT_FALSE(AskTime().time);
        EXPECT_EQ(FetchFlags(), ConfigOrigin::Default);
        EXPECT_FALSE(Succeeds(LogIn("bob")));
        EXPECT_FALSE(Succeeds(Client().Fetch()));
        EXPECT_FALSE(Uploads(std::string(500'000, 'x')));
    }

    // Taking either for the user's own, empty copy would let a backup overwrite the real one.
    for (const char* body : {"{}", R"({"objectId": "another", "authData": {}, "fields": {}})"}) {
        server.SetFault({Fault::Answer, {200, body}});
        EXPECT_FALSE(Succeeds(Client().Fetch()));
    }

    // The failed uploads had set the field to a long run of x on the client, so reading "kept"
    // shows that the server's copy survived and replaced it.
    server.SetFault({});
    ASSERT_TRUE(Succeeds(Client().Fetch()));
    EXPECT_EQ(Client().CurrentUser()->fields["data"], "kept");

    server.Stop();
    EXPECT_FALSE(Succeeds(Client().Fetch()));
    // An unreachable server says nothing about the account, unlike a store that has lost it, so
    // the user stays signed in.
    EXPECT_TRUE(Client().CurrentUser());
}

TEST_F(ServiceClientsTest, QuittingBreaksOffASilentServer) {
    UnreliableServer server;
    server.SetFault({Fault::Silence});
    Start(server.address);
    ServiceConnection::Current().deadlineSeconds = 86'400;
    const BackendTask underWay = LogIn("ada"), queued = LogIn("bob");
    // With a deadline of a day, the test would hang here if quitting waited for the request under
    // way or for the one queued behind it.
    device.reset();
    EXPECT_FALSE(underWay.IsCompleted() || queued.IsCompleted());
}

TEST_F(ServiceClientsTest, PlainHttpGoesOnlyToThisMachine) {
    Start("http://192.0.2.1");
    // The tests above use plain http to a server on this machine, which is allowed. For another
    // host the request ends with an error instead.
    EXPECT_NE(AskTime().error.find("must be https"), std::string::npos);
}

TEST_F(ServiceClientsTest, TheDeviceAccountLastsAndItsCodesHideItsSecret) {
    data.Write("account.json", "{");
    Start();
    const DeviceAccount account = DeviceAccount::LoadOrCreate().value();
    EXPECT_EQ(data.Read("account.json.damaged"), "{");
    EXPECT_TRUE(IsPrivate("account.json"));
    // Loading a second time must find the stored account, since a newly created one would give
    // another code for the same input.
    EXPECT_EQ(DeviceAccount::LoadOrCreate()->AuthCode("one"), account.AuthCode("one"));
    EXPECT_NE(account.AuthCode("two"), account.AuthCode("one"));
    const std::string secret = Json::Parse(data.Read("account.json"))["secret"].AsString();
    EXPECT_EQ(account.AuthCode("one").find(secret), std::string::npos);
}

}  // namespace
}  // namespace Tarnvale::Platform
