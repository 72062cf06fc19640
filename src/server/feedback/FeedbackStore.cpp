/*
 * Keeps feedback in an SQLite table whose file may grow only to a set size. The constructor
 * creates the table and sets the bound; Add then inserts one row in a transaction of its own, and
 * turns the error of a full file into a Refusal for the sender. All reads the rows back as
 * Feedback.
 */
#include "server/feedback/FeedbackStore.h"

#include "engine/base/Log.h"
#include "server/Refusal.h"

namespace Tarnvale::Server {
namespace {

// A table that already exists is left as it is, so a column added here does not reach older files.
constexpr const char* SCHEMA = R"(CREATE TABLE IF NOT EXISTS feedback (
    id INTEGER PRIMARY KEY,
    received INTEGER NOT NULL,
    text TEXT NOT NULL,
    rating INTEGER NOT NULL,
    version TEXT NOT NULL,
    operating_system TEXT NOT NULL,
    processor TEXT NOT NULL,
    memory_megabytes INTEGER NOT NULL,
    graphics_interface TEXT NOT NULL,
    graphics_device TEXT NOT NULL,
    graphics_memory_megabytes INTEGER NOT NULL,
    graphics_vendor TEXT NOT NULL,
    model TEXT NOT NULL))";

// Rows come as text, in which NULL is empty; that reads as 0.
int ToInt(const std::string& text) {
    return text.empty() ? 0 : std::stoi(text);
}

}  // namespace

FeedbackStore::FeedbackStore(const std::string& path, int megabytes) : path(path), database(path) {
    database.Transact([this] { database.Execute(SCHEMA); });
    // SQLite then grows the file no further, and fills the pages that deletions leave free first.
    const int64_t pageBytes = std::stoll(database.QueryValue("PRAGMA page_size").value());
    // With pages of 4096 bytes, 1 megabyte gives 256 pages. The product is taken in 64 bits, as
    // 2048 megabytes would overflow an int, and the result is at least one page.
    const int64_t pages = std::max<int64_t>(int64_t{megabytes} * 1024 * 1024 / pageBytes, 1);
    // SQLite keeps this bound for the connection and not in the file, so it is set at each
    // opening.
    database.Execute(("PRAGMA max_page_count = " + std::to_string(pages)).c_str());
}

// "users.db" becomes "users-feedback.db", and so does "users".
std::string FeedbackStore::PathBeside(const std::string& storePath) {
    const std::string_view extension = ".db";
    const std::string_view stem = std::string_view(storePath).ends_with(extension)
                                      ? std::string_view(storePath).substr(0, storePath.size() - extension.size())
                                      : storePath;
    return std::string(stem) + "-feedback.db";
}

void FeedbackStore::Add(const Feedback& feedback, DateTime received) {
    try {
        Insert(feedback, received);
        // A success arms the warning again, so each time the file fills up is logged once, not
        // each refusal.
        hasSaidFull = false;
    } catch (const DatabaseError& error) {
        // Other database errors go on to the caller unchanged.
        if (!error.isFull) throw;
        if (!hasSaidFull) Log::Warning("{} is full: feedback is turned away until there is room", path);
        hasSaidFull = true;
        throw Refusal(ErrorCode::StoreFull, "There is no room for more feedback");
    }
}

void FeedbackStore::Insert(const Feedback& feedback, DateTime received) {
    database.Transact([&] {
        // The values must follow the order of the columns named. The id is left out, and SQLite
        // numbers the row itself.
        database.Execute(
            "INSERT INTO feedback (received, text, rating, version, operating_system, processor, memory_megabytes, "
            "graphics_interface, graphics_device, graphics_memory_megabytes, graphics_vendor, model) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {received.Ticks(), feedback.text, int64_t{feedback.rating}, feedback.version, feedback.operatingSystem,
             feedback.processor, int64_t{feedback.memoryMegabytes}, feedback.graphicsInterface, feedback.graphicsDevice,
             int64_t{feedback.graphicsMemoryMegabytes}, feedback.graphicsVendor, feedback.model});
    });
}

std::vector<Feedback> FeedbackStore::All() {
    std::vector<Feedback> all;
    for (const Database::Row& row : database.Query(
             "SELECT text, rating, version, operating_system, processor, memory_megabytes, graphics_interface, "
             "graphics_device, graphics_memory_megabytes, graphics_vendor, model FROM feedback ORDER BY id")) {
        // Filled by position: the columns of the query must keep the order of the members of
        // Feedback.
        all.push_back({row[0], ToInt(row[1]), row[2], row[3], row[4], ToInt(row[5]), row[6], row[7], ToInt(row[8]),
                       row[9], row[10]});
    }
    return all;
}

}  // namespace Tarnvale::Server
