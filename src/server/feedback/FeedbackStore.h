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

    void Add(const Feedback& feedback, DateTime received);
    // The oldest first.
    std::vector<Feedback> All();

private:
    Database database;
};

}  // namespace Tarnvale::Server
