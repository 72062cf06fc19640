/*
 * Runs the server as a process of its own and talks to it over loopback, to check what only the
 * whole program shows: limits on requests and connections, restarts, and refusal to start.
 * Well-formed requests go through Get and Post, while SendRaw writes bytes as they are, from a
 * chosen loopback address, for requests that are broken, cut short or left waiting. The
 * configuration file must be written before Restart, which starts the process on it, and the
 * store's path stays the same, so data carries over from one process to the next.
 */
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

    // Emplace destroys the old process object before it makes the new one, so two servers never
    // share the store. Requests ask for Address() anew each time, as the new process may listen on
    // another port.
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

    // The members are spliced in as JSON text without braces, and at least one is needed, or a
    // comma would be left before the closing brace. Given "x":1 it makes
    // {"appId":"a","clientKey":"k","x":1}.
    static std::string Body(const std::string& members) { return R"({"appId":"a","clientKey":"k",)" + members + "}"; }

    // Any address of 127.0.0.0/8 reaches the server, which listens on 127.0.0.1, as a caller of its own.
    void SendRaw(FileDescriptor& connection, const std::string& bytes, const char* from = "127.0.0.1") {
        connection.Reset(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_in source{AF_INET, 0, {}};
        ASSERT_EQ(inet_pton(AF_INET, from, &source.sin_addr), 1);
        // Binding to port 0 lets the system pick the port while the address stays the one asked
        // for, which is how the server tells callers apart.
        ASSERT_EQ(bind(connection.Number(), reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
        const sockaddr_in address{
            AF_INET, htons(static_cast<uint16_t>(Url::Parse(server->Address())->port)), {htonl(INADDR_LOOPBACK)}};
        ASSERT_EQ(connect(connection.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // With MSG_NOSIGNAL, a connection the server has already closed makes the assertion fail
        // instead of ending the test program by a signal.
        ASSERT_EQ(send(connection.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    static std::string StatusLineOf(const FileDescriptor& connection) {
        // Room for the 12 characters of version and status; the one taken off is the literal's
        // terminator. If the connection ends early, the spaces remain and no expected line
        // matches.
        std::string line(std::size("HTTP/1.1 200") - 1, ' ');
        recv(connection.Number(), line.data(), line.size(), MSG_WAITALL);
        return line;
    }

    std::string StatusLineFor(const std::string& bytes, const char* from = "127.0.0.1") {
        FileDescriptor connection;
        SendRaw(connection, bytes, from);
        return StatusLineOf(connection);
    }

    static std::string Raw(const std::string& operation, const std::string& members) {
        const std::string body = Body(members);
        return fmt::format("POST /backend/{} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", operation, body.size(), body);
    }

    // Declared before the server, so it is destroyed after it and the process never loses its
    // files while it runs.
    TempDirectory directory;
    std::optional<ServerProcess> server;
};

TEST_F(ServerProgramTest, ServesItsConfigurationAndTurnsAwayUnboundedBodies) {
    ASSERT_TRUE(server->Address().starts_with("http://127.0.0.1:"));
    // The member's name alone is as long as the limit, so the body around it is surely over.
    EXPECT_EQ(Post("save", '"' + std::string(MAX_BODY_BYTES, 'x') + "\":1").status, 413);
    // A body without an announced length cannot be bounded beforehand, and a compressed one could
    // grow when unpacked. Both are refused by their headers, with no body sent.
    EXPECT_EQ(StatusLineFor("POST /backend/save HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"), "HTTP/1.1 411");
    EXPECT_EQ(StatusLineFor("POST /backend/save HTTP/1.1\r\nContent-Length: 9\r\nContent-Encoding: gzip\r\n\r\n"),
              "HTTP/1.1 415");
    EXPECT_EQ(StatusLineFor("rubbish\r\n\r\n"), "HTTP/1.1 400");
    // A long path is still read and looked up; it is merely not found.
    EXPECT_EQ(Get("/" + std::string(8000, 'x')).status, 404);

    EXPECT_EQ(Get("/flags").body, R"({"season":true})");
    EXPECT_GT(DateTime::Parse(Get("/time").body), DateTime::From(2020, 1, 1));
}

TEST_F(ServerProgramTest, HeadersAreBoundedAndCannotMultiplyAnAnswer) {
    HttpRequest request = HttpRequest::Get(server->Address() + "/flags");
    // Three ranges that each cover the whole body would triple the answer if they were honoured.
    // The plain body must come back once.
    request.headers = {{"Range", "bytes=0-,0-,0-"}};
    EXPECT_EQ(HttpExchange(request).Await().body, R"({"season":true})");

    // About 100 kB of headers. The request must fail, and the next one shows that the server
    // outlived it.
    request.headers.assign(100, {"X-Filler", std::string(1000, 'x')});
    EXPECT_FALSE(HttpExchange(request).Await().Succeeded());
    EXPECT_TRUE(Get("/flags").Succeeded());
}

TEST_F(ServerProgramTest, WhatWasAnsweredSurvivesDyingInTheNextUpload) {
    const Json user = Json::Parse(Post("logInWith", R"("authType":"anonymous","authData":{"id":"ada"})").body);
    // ToString keeps the token's JSON quotes, so the result can be used as a member in Body.
    const std::string session = R"("sessionToken":)" + user["sessionToken"].ToString();
    ASSERT_TRUE(Post("save", session + R"(,"fields":{"data":"answered"})").Succeeded());

    // Whole as JSON, but shorter than it was announced.
    const std::string cut = "POST /backend/save HTTP/1.1\r\nContent-Length: 5000\r\n\r\n" +
                            Body(session + R"(,"fields":{"data":"cut short"})");
    // Two ways for an upload to end early: the client closes its connection, or the server goes
    // down while it is still open.
    FileDescriptor droppedByClient, underWay;
    SendRaw(droppedByClient, cut);
    droppedByClient.Reset();
    SendRaw(underWay, cut);
    // An answer to a later request shows that the server was up and working after both uploads had
    // been sent.
    ASSERT_TRUE(Get("/time").Succeeded());
    Restart();

    EXPECT_EQ(Json::Parse(Post("fetch", session).body)["fields"]["data"], "answered");
}

TEST_F(ServerProgramTest, ClientsThatSendNothingWholeHoldUpNoOne) {
    // More than any machine has threads, and fewer than the server keeps waiting, from a few addresses each.
    std::vector<FileDescriptor> silent(300);
    for (std::size_t index = 0; index < silent.size(); ++index) {
        // Three connections come from each of 100 addresses: indexes 0, 100 and 200 share
        // 127.0.2.1. Odd ones stop within the request line, even ones after the first byte of the
        // body.
        const std::string from = fmt::format("127.0.2.{}", index % 100 + 1);
        SendRaw(silent[index], index % 2 ? "GET /ti" : "POST /backend/save HTTP/1.1\r\nContent-Length: 99\r\n\r\n{",
                from.c_str());
    }
    EXPECT_TRUE(Get("/time").Succeeded());

    // None of them was given up on to make room.
    char byte;
    for (const FileDescriptor& connection : silent) {
        // With nothing to read on an open connection, a read that does not wait gives -1. A closed
        // one would give 0, and an answer would give 1.
        EXPECT_EQ(recv(connection.Number(), &byte, 1, MSG_DONTWAIT), -1);
    }
}

TEST_F(ServerProgramTest, OneAddressCannotTakeEveryConnection) {
    // More than the server keeps waiting in all, each with its head in and its body still to come.
    std::vector<FileDescriptor> hoarded(520);
    for (FileDescriptor& connection : hoarded) {
        SendRaw(connection, "POST /backend/save HTTP/1.1\r\nContent-Length: 99\r\n\r\n{");
    }
    // The second address is still served although the first holds all it may, and the first is
    // told so with 429 rather than left hanging.
    EXPECT_EQ(StatusLineFor("GET /time HTTP/1.1\r\n\r\n", "127.0.0.2"), "HTTP/1.1 200");
    EXPECT_EQ(StatusLineFor("GET /time HTTP/1.1\r\n\r\n", "127.0.0.1"), "HTTP/1.1 429");
}

// Each waits for a worker of those that hash passwords, from an address of its own.
TEST_F(ServerProgramTest, PasswordsBeingHashedLeaveWorkersForTheRest) {
    ASSERT_TRUE(Post("signUp", R"("userName":"ada","password":"right")").Succeeded());
    std::vector<FileDescriptor> logIns(32);
    for (std::size_t index = 0; index < logIns.size(); ++index) {
        const std::string from = fmt::format("127.0.1.{}", index + 1);
        SendRaw(logIns[index], Raw("logIn", R"("userName":"ada","password":"wrong")"), from.c_str());
    }

    EXPECT_TRUE(Get("/time").Succeeded());
    char byte;
    for (const FileDescriptor& connection : logIns) {
        // Still unanswered, so the time above was served while these were waiting, not after them.
        EXPECT_EQ(recv(connection.Number(), &byte, 1, MSG_DONTWAIT | MSG_PEEK), -1);
    }
}

TEST_F(ServerProgramTest, AGuesserIsTurnedAwayBeforeItsPasswordsWaitForAWorker) {
    // Few iterations make each hash quick, so that many guesses could get through if only the
    // waiting ones were limited.
    directory.Write("config.json", R"({"appId": "a", "clientKey": "k", "passwordIterations": 1000,
                                       "limits": {"passwordChecksPerAddress": 2, "wrongPasswordsPerAddress": 10}})");
    Restart();
    ASSERT_TRUE(Post("signUp", R"("userName":"ada","password":"right")").Succeeded());
    std::vector<FileDescriptor> guesses(32);
    for (FileDescriptor& connection : guesses) SendRaw(connection, Raw("logIn", R"("userName":"ada","password":"x")"));

    // However soon each is hashed: besides the allowance of wrong passwords, only those waiting meanwhile.
    int hashed = 0;
    for (const FileDescriptor& connection : guesses) {
        const std::string line = StatusLineOf(connection);
        EXPECT_TRUE(line == "HTTP/1.1 403" || line == "HTTP/1.1 429") << line;
        // 403 means that the password was hashed and found wrong, 429 that the guess was turned
        // away first. Of 32 guesses at most 10 + 2 may be hashed, so at least 20 must see 429.
        hashed += line == "HTTP/1.1 403";
    }
    EXPECT_LE(hashed, 10 + 2);
    // The same user logs in from another address: the guesses above have shut out their own
    // address, not the user.
    EXPECT_EQ(StatusLineFor(Raw("logIn", R"("userName":"ada","password":"right")"), "127.0.0.2"), "HTTP/1.1 200");
}

TEST_F(ServerProgramTest, DoesNotStartOnADamagedStoreOrATakenPort) {
    directory.Write("damaged", "not a database, and not to be overwritten");
    // An empty address stands for a server that did not start. The file must be left as it was,
    // since it may be someone's data.
    EXPECT_EQ(ServerProcess(directory.PathOf("damaged")).Address(), "");
    EXPECT_EQ(directory.Read("damaged"), "not a database, and not to be overwritten");

    const std::string port = std::to_string(Url::Parse(server->Address())->port);
    // It is given a store of its own, so the taken port is the only thing in its way.
    EXPECT_EQ(ServerProcess(directory.PathOf("other"), {"--port", port}).Address(), "");
}

}  // namespace
}  // namespace Tarnvale::Server
