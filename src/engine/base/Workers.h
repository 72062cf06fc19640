#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Tarnvale {

// Threads that wait to share the parts of a task with the thread that asks, so that work which divides into
// independent parts takes a fraction of the time on a machine of several cores.
class Workers {
public:
    // As many threads in all as the machine has cores, up to `most`, the asking thread among them.
    static int CoresUpTo(int most);

    // `count` threads in all, the asking one included: 1 makes no others.
    explicit Workers(int count);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    int Count() const { return static_cast<int>(threads.size()) + 1; }

    // Runs `part(0)` to `part(parts - 1)`, each once, spread over the threads, and returns when all have ended. The
    // first exception that a part throws is thrown here, once all have ended.
    void Run(int parts, const std::function<void(int)>& part);

private:
    void Serve();
    void TakeParts();

    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable started, ended;
    const std::function<void(int)>* task = nullptr;
    int partCount = 0;
    int nextPart = 0;
    int busy = 0;
    std::uint64_t round = 0;
    bool isStopping = false;
    std::exception_ptr failure;
};

}  // namespace Tarnvale
