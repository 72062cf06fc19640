/*
 * Wraps one SQLite connection. Statements with results or parameters go through Query, which
 * prepares, binds, steps and finalizes; Execute and QueryValue build on it. Check turns SQLite's
 * result codes into DatabaseError, and Transact rolls back when its work throws.
 */
#include "server/store/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tarnvale::Server {
namespace {

constexpr int BUSY_MILLISECONDS = 1000;

// SQLite would create the file readable by everyone. Its journal takes the mode of the file.
void CreatePrivately(const std::string& path) {
    // O_EXCL leaves an existing file and its mode alone. Failures show when SQLite opens the file,
    // as it is not told to create one.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0) close(file);
}

int Bind(sqlite3_stmt* statement, int index, int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind NULL, so empty text needs a real one. SQLITE_STATIC makes no copy:
    // the text must outlive the statement.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; std::string & value : row) {
        // The text is fetched before its length, because the fetch may convert the value.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        if (text) value.assign(text, sqlite3_column_bytes(statement, column));
        ++column;
    }
    return row;
}

}  // namespace

Database::Database(const std::string& path) : connection(nullptr, sqlite3_close) {
    CreatePrivately(path);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the check, since SQLite can return a handle that needs closing even when
    // opening fails.
    connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, BUSY_MILLISECONDS);
    Execute("PRAGMA foreign_keys = ON");
    Execute("PRAGMA journal_mode = TRUNCATE");
    Execute("PRAGMA synchronous = FULL");
    if (QueryValue("PRAGMA quick_check(1)") != "ok") Check(SQLITE_CORRUPT);
}

std::vector<Database::Row> Database::Query(const char* statement, Parameters parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), statement, -1, &prepared, nullptr));
    // Owned before binding, so that a failure there still frees the statement.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);

    // SQLite counts parameters from 1.
    for (int index = 1; const auto& parameter : parameters) {
        Check(std::visit([&](auto value) { return Bind(prepared, index++, value); }, parameter));
    }

    std::vector<Row> rows;
    int result;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    Check(result);
    return rows;
}

std::optional<std::string> Database::QueryValue(const char* statement, Parameters parameters) {
    std::vector<Row> rows = Query(statement, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front().front());
}

// Preparing resolves tables and columns without running anything.
bool Database::Fits(const char* statement) {
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(connection.get(), statement, -1, &prepared, nullptr);
    sqlite3_finalize(prepared);
    if (result == SQLITE_ERROR) return false;
    Check(result);
    return true;
}

void Database::Transact(const std::function<void()>& work) {
    // Takes the write lock at once. SQLite does not nest transactions, so `work` must not call
    // Transact.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // Some failures have rolled back already, so the result says nothing.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// SQLITE_ROW counts as a failure here; Query's loop takes it first.
void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    throw DatabaseError(sqlite3_errstr(result), result == SQLITE_CORRUPT || result == SQLITE_NOTADB,
                        result == SQLITE_FULL);
}

}  // namespace Tarnvale::Server
