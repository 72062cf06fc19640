#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/assets/Json.h"
#include "engine/base/DateTime.h"
#include "engine/base/FileDescriptor.h"
#include "engine/net/HttpExchange.h"
#include "server/Protocol.h"
#include "support/ServerProcess.h"
#include "support/TempDirectory.h"

namespace Tarnvale::Server {
namespace {

using namespace std::string_literals;

class ServerProgramTest : public testing::Test {
protected:
    ServerProgramTest() {
        directory.Write("config.json", R"({"appId": "a", "clientKey": "k", "flags": {"season": true}})");
        Restart();
    }

    void Restart() {
        server.emplace(directory.PathOf("db"), std::vector{"--config"s, directory.PathOf("config.json")});
    }

    HttpResponse Get(const std::string& path) {
        return HttpExchange(HttpRequest::Get(server->Address() + path)).Await();
    }

    HttpResponse Post(const std::string& operation, const std::string& members) {
        const std::string url = server->Address() + "/backend/" + operation;
        return HttpExchange(HttpRequest::Post(url, "application/json", Body(members))).Await();
    }

    static std::string Body(const std::string& members) { return R"({"appId":"a","clientKey":"k",)" + members + "}"; }

    void SendRaw(FileDescriptor& connection, const std::string& bytes) {
        connection.Reset(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        const sockaddr_in address{
            AF_INET, htons(static_cast<uint16_t>(Url::Parse(server->Address())->port)), {htonl(INADDR_LOOPBACK)}};
        ASSERT_EQ(connect(connection.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(send(connection.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    std::string StatusLineFor(const std::string& bytes) {
        FileDescriptor connection;
        SendRaw(connection, bytes);
        std::string line(std::size("HTTP/1.1 200") - 1, ' ');
        recv(connection.Number(), line.data(), line.size(), MSG_WAITALL);
        return line;
    }

    TempDirectory directory;
    std::optional<ServerProcess> server;
};

TEST_F(ServerProgramTest, ServesItsConfigurationAndTurnsAwayUnboundedBodies) {
    ASSERT_TRUE(server->Address().starts_with("http://127.0.0.1:"));
    EXPECT_EQ(Post("save", '"' + std::string(MAX_BODY_BYTES, 'x') + "\":1").status, 413);
    EXPECT_EQ(StatusLineFor("POST /backend/save HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"), "HTTP/1.1 411");
    EXPECT_EQ(StatusLineFor("POST /backend/save HTTP/1.1\r\nContent-Length: 9\r\nContent-Encoding: gzip\r\n\r\n"),
              "HTTP/1.1 415");
    EXPECT_EQ(StatusLineFor("rubbish\r\n\r\n"), "HTTP/1.1 400");
    EXPECT_EQ(Get("/" + std::string(8000, 'x')).status, 404);

    EXPECT_EQ(Get("/flags").body, R"({"season":true})");
    EXPECT_GT(DateTime::Parse(Get("/time").body), DateTime::From(2020, 1, 1));
}

TEST_F(ServerProgramTest, HeadersAreBoundedAndCannotMultiplyAnAnswer) {
    HttpRequest request = HttpRequest::Get(server->Address() + "/flags");
    request.headers = {{"Range", "bytes=0-,0-,0-"}};
    EXPECT_EQ(HttpExchange(request).Await().body, R"({"season":true})");

    request.headers.assign(100, {"X-Filler", std::string(1000, 'x')});
    EXPECT_FALSE(HttpExchange(request).Await().Succeeded());
    EXPECT_TRUE(Get("/flags").Succeeded());
}

TEST_F(ServerProgramTest, WhatWasAnsweredSurvivesDyingInTheNextUpload) {
    const Json user = Json::Parse(Post("logInWith", R"("authType":"anonymous","authData":{"id":"ada"})").body);
    const std::string session = R"("sessionToken":)" + user["sessionToken"].ToString();
    ASSERT_TRUE(Post("save", session + R"(,"fields":{"data":"answered"})").Succeeded());

    // Whole as JSON, but shorter than it was announced.
    const std::string cut = "POST /backend/save HTTP/1.1\r\nContent-Length: 5000\r\n\r\n" +
                            Body(session + R"(,"fields":{"data":"cut short"})");
    FileDescriptor droppedByClient, underWay;
    SendRaw(droppedByClient, cut);
    droppedByClient.Reset();
    SendRaw(underWay, cut);
    ASSERT_TRUE(Get("/time").Succeeded());
    Restart();

    EXPECT_EQ(Json::Parse(Post("fetch", session).body)["fields"]["data"], "answered");
}

TEST_F(ServerProgramTest, ClientsThatSendNothingWholeHoldUpNoOne) {
    // More than any machine has threads, and fewer than the server keeps waiting.
    std::vector<FileDescriptor> silent(300);
    for (std::size_t index = 0; index < silent.size(); ++index) {
        SendRaw(silent[index], index % 2 ? "GET /ti" : "POST /backend/save HTTP/1.1\r\nContent-Length: 99\r\n\r\n{");
    }
    EXPECT_TRUE(Get("/time").Succeeded());

    // None of them was given up on to make room.
    char byte;
    for (const FileDescriptor& connection : silent) {
        EXPECT_EQ(recv(connection.Number(), &byte, 1, MSG_DONTWAIT), -1);
    }
}

TEST_F(ServerProgramTest, PasswordsBeingHashedLeaveWorkersForTheRest) {
    ASSERT_TRUE(Post("signUp", R"("userName":"ada","password":"right")").Succeeded());
    const std::string body = Body(R"("userName":"ada","password":"wrong")");
    const std::string logIn =
        fmt::format("POST /backend/logIn HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    std::vector<FileDescriptor> logIns(32);
    for (FileDescriptor& connection : logIns) SendRaw(connection, logIn);

    EXPECT_TRUE(Get("/time").Succeeded());
    char byte;
    for (const FileDescriptor& connection : logIns) {
        EXPECT_EQ(recv(connection.Number(), &byte, 1, MSG_DONTWAIT | MSG_PEEK), -1);
    }
}

TEST_F(ServerProgramTest, DoesNotStartOnADamagedStoreOrATakenPort) {
    directory.Write("damaged", "not a database, and not to be overwritten");
    EXPECT_EQ(ServerProcess(directory.PathOf("damaged")).Address(), "");
    EXPECT_EQ(directory.Read("damaged"), "not a database, and not to be overwritten");

    const std::string port = std::to_string(Url::Parse(server->Address())->port);
    EXPECT_EQ(ServerProcess(directory.PathOf("other"), {"--port", port}).Address(), "");
}

}  // namespace
}  // namespace Tarnvale::Server
