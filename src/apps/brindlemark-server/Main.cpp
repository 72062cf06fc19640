/*
 * Starts the server from its command line: the words become options, the options a store and a
 * listening front, which then serves. A command line that cannot be read prints the usage and
 * gives status 2. A standard exception thrown after that is printed to stderr and gives status 1.
 */
#include <fmt/core.h>

#include <charconv>
#include <cstdio>
#include <span>

#include "apps/brindlemark-server/HttpFront.h"
#include "engine/host/Host.h"
#include "server/Services.h"
#include "server/store/Database.h"

namespace Tarnvale::Server {
namespace {

constexpr const char* USAGE = R"(usage: brindlemark-server --port N --db FILE [--config FILE] [--bind ADDRESS]
  --port    the port to listen on; 0 takes any free one
  --db      the SQLite file, which is created when missing; feedback goes beside it, to NAME-feedback.db
  --config  a JSON object whose fields replace those of assets/settings/server.json
  --bind    the address to listen on (default 127.0.0.1)
)";

struct Options {
    int port = 0;
    std::string database;
    std::string config;
    std::string address = "127.0.0.1";
};

// The whole text has to be a number: "80x" leaves a rest and is refused, "70000" parses but is out
// of range. A missing --port comes in as empty text, which fails as well.
bool ReadPort(std::string_view text, int& port) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return error == std::errc() && end == text.data() + text.size() && port >= 0 && port <= 65535;
}

// Goes through the words in pairs of name and value, so a repeated option keeps its last value. A
// name left over without a value refuses the whole line.
std::optional<Options> ReadOptions(std::span<char*> words) {
    Options options;
    std::string port;
    for (; words.size() >= 2; words = words.subspan(2)) {
        const std::string_view name = words[0];
        std::string* value = name == "--port"     ? &port
                             : name == "--db"     ? &options.database
                             : name == "--config" ? &options.config
                             : name == "--bind"   ? &options.address
                                                  : nullptr;
        if (!value) return std::nullopt;
        *value = words[1];
    }
    if (!words.empty() || options.database.empty() || !ReadPort(port, options.port)) return std::nullopt;
    return options;
}

void Serve(const Options& options) {
    Services services(ServerConfig::Load(Host::AssetDirectory(), options.config), options.database);
    // Before the port is bound, so that no request can arrive ahead of the store.
    services.OpenStore();

    HttpFront front(services);
    const std::optional<int> port = front.Bind(options.address, options.port);
    if (!port) throw std::runtime_error(fmt::format("cannot listen on {} port {}", options.address, options.port));

    const bool needsBrackets = options.address.find(':') != std::string::npos;
    fmt::print("Listening on http://{}:{}\n", needsBrackets ? "[" + options.address + "]" : options.address, *port);
    // Output to a pipe or file is held back in a buffer, and the next call blocks: without the
    // flush a program waiting for this line might not see it.
    std::fflush(stdout);
    front.Serve();
}

}  // namespace
}  // namespace Tarnvale::Server

int main(int argc, char** argv) {
    using namespace Tarnvale::Server;
    const std::optional<Options> options = ReadOptions({argv + 1, argv + argc});
    if (!options) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    try {
        Serve(*options);
    } catch (const DatabaseError& error) {
        fmt::print(stderr, "brindlemark-server: {}: {}\n", options->database, error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "brindlemark-server: {}\n", error.what());
    }
    return 1;
}
