#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "server/ServerLimits.h"
#include "server/feedback/Feedback.h"
#include "server/store/Database.h"

namespace Tarnvale::Server {

// The players' feedback, in a file of its own: a player's save never waits for it, and reading it locks out no one.
// Its size is bounded. One thread at a time may use it.
class FeedbackStore {
public:
    // `megabytes` bounds only what is added here.
    explicit FeedbackStore(const std::string& path, int megabytes = ServerLimits().feedbackMegabytes);

    // The file beside the users' store at `storePath`.
    static std::string PathBeside(const std::string& storePath);

    // A query of every column that the store uses, for a check that a file's table of this name is the store's.
    static constexpr const char* TABLE = "feedback";
    static constexpr const char* COLUMNS =
        "SELECT id, received, text, rating, version, operating_system, processor, memory_megabytes, "
        "graphics_interface, graphics_device, graphics_memory_megabytes, graphics_vendor, model FROM feedback";

    // Throws Refusal when the file is full, and says so in the log the first time.
    void Add(const Feedback& feedback, DateTime received);
    // The oldest first.
    std::vector<Feedback> All();

private:
    void Insert(const Feedback& feedback, DateTime received);

    const std::string path;
    Database database;
    bool hasSaidFull = false;
};

}  // namespace Tarnvale::Server
