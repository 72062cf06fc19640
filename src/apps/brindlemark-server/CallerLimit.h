#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Tarnvale::Server {

// Bounds what each caller (an address) has under way at once. Any thread may use it.
class CallerLimit {
public:
    // Held while the thing is under way: the last copy gives the place back, also after the limit has gone.
    using Place = std::shared_ptr<const void>;

    explicit CallerLimit(int most);

    // Empty when the caller holds all its places.
    Place Take(const std::string& caller);

private:
    struct Counts {
        std::mutex mutex;
        std::unordered_map<std::string, int> taken;
    };

    int most;
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
};

}  // namespace Tarnvale::Server
