#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Tarnvale::Server {

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool isDamage, bool isFull = false)
        : runtime_error(message), isDamage(isDamage), isFull(isFull) {}

    // The file is not a sound database, so trying again will not help.
    bool isDamage;
    // The file may grow no further, or the disk is full.
    bool isFull;
};

// An SQLite file that only its owner can read. Values reach a statement as parameters, never inside its text.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<std::string_view, int64_t>>;
    // A NULL column reads as the empty text.
    using Row = std::vector<std::string>;

    // Creates the file when it is missing. This and all below throw `DatabaseError`.
    explicit Database(const std::string& path);

    std::vector<Row> Query(const char* statement, Parameters parameters = {});
    // The first column of the first row.
    std::optional<std::string> QueryValue(const char* statement, Parameters parameters = {});
    void Execute(const char* statement, Parameters parameters = {}) { Query(statement, parameters); }
    // Whether the statement fits the file's tables and columns. Throws for any other failure.
    bool Fits(const char* statement);

    // When this returns, all that `work` wrote is on the disk; when it throws, none of it is.
    void Transact(const std::function<void()>& work);

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace Tarnvale::Server
