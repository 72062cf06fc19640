#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "server/feedback/Feedback.h"
#include "server/store/Database.h"

namespace Tarnvale::Server {

// The players' feedback, in a table of its own beside the users.
class FeedbackStore {
public:
    explicit FeedbackStore(const std::string& path);

    // A query of every column that the store uses, for a check that a file's table of this name is the store's.
    static constexpr const char* TABLE = "feedback";
    static constexpr const char* COLUMNS =
        "SELECT id, received, text, rating, version, operating_system, processor, memory_megabytes, "
        "graphics_interface, graphics_device, graphics_memory_megabytes, graphics_vendor, model FROM feedback";

    void Add(const Feedback& feedback, DateTime received);
    // The oldest first.
    std::vector<Feedback> All();

private:
    Database database;
};

}  // namespace Tarnvale::Server
