/*
 * Sends requests through the client to servers on the loopback address and checks the answer or
 * the error text. Serving runs an httplib server on its own thread, while AnswerOf writes raw
 * bytes to a socket, to send what a proper server would not. Send reports to a callback as the
 * engine runs its frames; SendAndWait returns the answer to its caller.
 */
#include "engine/net/Http.h"

#include <httplib.h>

#include <future>

#include "engine/base/FileDescriptor.h"
#include "support/EngineTest.h"
#include "support/TempDirectory.h"

namespace Tarnvale {
namespace {

using httplib::Request;
using httplib::Response;

// Serves on a free port of this machine for as long as it lives.
class Serving {
public:
    // Members are initialised in the order of their declaration, so the port is bound before the
    // thread listens on it. The wait lets a test send a request as soon as the constructor
    // returns.
    explicit Serving(httplib::Server& served)
        : server(served), port(server.bind_to_any_port("127.0.0.1")), thread([this] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Serving() { server.stop(); }

    std::string Address(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    httplib::Server& server;
    int port;
    std::jthread thread;
};

class HttpTest : public EngineTest {
protected:
    HttpTest() {
        server.Post("/echo", [](const Request& request, Response& response) {
            response.body = request.get_header_value("X-Key") + "|" + request.get_param_value("entry.1");
        });
        server.Get("/refuse", [](const Request&, Response& response) {
            response.status = 403;
            response.body = "why";
        });
        server.Get("/silent", [this](const Request&, Response&) {
            // A promise can be set once, so a test may ask for this path a single time; a second
            // request would throw here.
            silentWasAsked.set_value();
            testEnded.wait();
        });
        server.Get("/endless", [](const Request&, Response& response) {
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return sink.write("x", 1);
            });
        });
        serving.emplace(server);
    }

    // Releases a handler still waiting in `/silent` before the members go. `serving` is destroyed
    // first of them and joins the server's thread, which cannot finish while that handler waits.
    ~HttpTest() override { endTest.set_value(); }

    HttpRequest Get(const std::string& path, double timeoutSeconds = 3600) const {
        return {.url = serving->Address(path), .timeoutSeconds = timeoutSeconds};
    }

    std::promise<void> silentWasAsked;
    std::promise<void> endTest;
    std::future<void> testEnded = endTest.get_future();
    httplib::Server server;
    std::optional<Serving> serving;
};

TEST_F(HttpTest, AFormIsAnsweredOnTheMainThreadInALaterFrame) {
    HttpRequest request = HttpRequest::PostForm(serving->Address("/echo"), {{"a", "b"}, {"entry.1", "é &=+%\n"}});
    request.headers.emplace_back("X-Key", "key");
    std::optional<HttpResponse> answer;
    Http::Send(Forever(), request, [&, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        answer = response;
    });
    EXPECT_FALSE(answer);
    RunFrames();
    EXPECT_EQ(answer.value().error, "");
    EXPECT_EQ(answer.value().body, "key|é &=+%\n");
}

TEST_F(HttpTest, EachFailureIsReported) {
    const HttpResponse refused = Http::SendAndWait(Get("/refuse"));
    EXPECT_EQ(std::tuple(refused.status, refused.body, refused.error), std::tuple(403, "why", "HTTP status 403"));

    HttpRequest bounded = Get("/endless");
    bounded.maxAnswerBytes = 5;
    // `/endless` sends a byte about once a millisecond and `/silent` sends nothing, so the timeout
    // has to cover the whole request and not just a pause between bytes.
    const std::pair<HttpRequest, const char*> cases[] = {
        {bounded, "The answer is too long"},
        {Get("/endless", 0.1), "Request timed out"},
        {Get("/silent", 0.1), "Request timed out"},
        {HttpRequest::Get("http://127.0.0.1:1"), "Cannot connect to the server"},
        {HttpRequest::Get("ftp://127.0.0.1"), "Not an http or https address"},
    };
    for (const auto& [request, error] : cases) EXPECT_EQ(Http::SendAndWait(request).error, error) << request.url;
}

TEST_F(HttpTest, AnAnswerEndsWithItsOwnerAndTheQuitDoesNotWaitForASilentServer) {
    Scope owner;
    Http::Send(owner.Begin(), Get("/refuse"), [](const HttpResponse&) { ADD_FAILURE(); });
    owner.End();
    RunFrames();

    Http::Send(Forever(), Get("/silent"), [](const HttpResponse&) { ADD_FAILURE(); });
    // Makes sure that the server holds the request, so that Quit meets one in progress. The
    // handler is released when the fixture is destroyed, so a Quit that waited for the answer
    // would hang.
    silentWasAsked.get_future().wait();
    engine->Quit();
    ReplaceEngine();
    RunFrames();
}

// What the client makes of a server that sends just these bytes.
HttpResponse AnswerOf(const std::string& bytes) {
    const FileDescriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener.Number(), reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener.Number(), reinterpret_cast<sockaddr*>(&address), &size);
    listen(listener.Number(), 1);

    // Declared before the thread, so it is closed after the client has its result and the thread
    // is joined. An error about a broken connection thus does not come from this side closing
    // early.
    FileDescriptor connection;
    const std::jthread server([&] {
        connection.Reset(accept(listener.Number(), nullptr, nullptr));
        // A client that gives up closes the connection; without MSG_NOSIGNAL, writing to it would
        // raise SIGPIPE and end the test process.
        send(connection.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    });
    return Http::SendAndWait(HttpRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port))));
}

TEST(HostileServer, EndlessLinesAndHeadersFailTheRequest) {
    const std::string status = "HTTP/1.1 200 ", rest = "\r\nContent-Length: 2\r\n\r\nok";
    EXPECT_EQ(AnswerOf(status + std::string(8000, 'x') + rest).body, "ok");

    const std::string longLine = status + std::string(300'000, 'x');
    std::string manyHeaders = status;
    while (manyHeaders.size() < 100'000) manyHeaders += "\r\nX-Filler: x";
    // `rest` completes each head into a whole answer, so length is the one thing to refuse: a long
    // line, the same after an interim answer, and short headers that together reach 100,000 bytes.
    for (const std::string& head : {longLine, "HTTP/1.1 100 Continue\r\n\r\n" + longLine, manyHeaders}) {
        EXPECT_EQ(AnswerOf(head + rest).error, "The connection broke off") << head.substr(0, 30);
    }
}

TEST(Https, OnlyACertificateThatSomebodyVouchesForIsAccepted) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same, and the certificate is signed with its own key, so no
    // authority vouches for it.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    server.Post("/", [](const Request& request, Response& response) { response.body = request.body; });
    const Serving serving(server);
    const auto echo = HttpRequest::Post(serving.Address("/", "https"), "text/plain", std::string(500'000, 'x'));
    EXPECT_EQ(Http::SendAndWait(echo).error, "The server's certificate is not trusted");

    const TempDirectory directory;
    const std::string trusted = directory.PathOf("trusted.pem");
    FILE* file = std::fopen(trusted.c_str(), "w");
    PEM_write_X509(file, certificate.get());
    std::fclose(file);
    // OpenSSL takes its trusted certificates from the file named here. The same request now
    // succeeds, which shows that trust was the reason for the refusal. The variable is removed
    // again so that later tests do not trust this certificate.
    setenv("SSL_CERT_FILE", trusted.c_str(), 1);
    EXPECT_TRUE(Http::SendAndWait(echo).body == echo.body);
    unsetenv("SSL_CERT_FILE");
}

}  // namespace
}  // namespace Tarnvale
