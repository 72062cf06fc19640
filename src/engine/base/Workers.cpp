/*
 * Shares the numbered parts of a task between the caller and a set of waiting threads. Run
 * publishes the task under the mutex and raises the round, which wakes the threads in Serve; they
 * and the caller then draw part numbers in TakeParts until none is left. The mutex guards the
 * task's state and is released while a part runs.
 */
#include "engine/base/Workers.h"

#include <algorithm>
#include <utility>

namespace Tarnvale {

int Workers::CoresUpTo(int most) {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(1, most));
}

Workers::Workers(int count) {
    for (int i = 1; i < count; ++i) threads.emplace_back([this] { Serve(); });
}

Workers::~Workers() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    started.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void Workers::Run(int parts, const std::function<void(int)>& part) {
    if (parts <= 0) return;
    if (threads.empty() || parts == 1) {
        for (int i = 0; i < parts; ++i) part(i);
        return;
    }
    {
        const std::lock_guard lock(mutex);
        task = &part;
        partCount = parts;
        nextPart = 0;
        busy = 0;
        failure = nullptr;
        ++round;
    }
    started.notify_all();
    TakeParts();
    std::unique_lock lock(mutex);
    // Waits for running parts too, since `task` points at the caller's function, which may be gone
    // once Run returns.
    ended.wait(lock, [this] { return nextPart >= partCount && busy == 0; });
    task = nullptr;
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void Workers::Serve() {
    std::uint64_t served = 0;
    std::unique_lock lock(mutex);
    for (;;) {
        // Comparing rounds lets a thread that was not yet waiting at the notification still notice
        // the new task, and keeps it from serving one twice.
        started.wait(lock, [&] { return isStopping || round != served; });
        if (isStopping) return;
        served = round;
        lock.unlock();
        TakeParts();
        lock.lock();
    }
}

// Parts are taken one at a time, so that a thread that finishes early takes more.
void Workers::TakeParts() {
    std::unique_lock lock(mutex);
    while (task && nextPart < partCount) {
        const int part = nextPart++;
        ++busy;
        const std::function<void(int)>& run = *task;
        lock.unlock();
        try {
            run(part);
        } catch (...) {
            const std::lock_guard relock(mutex);
            // Keeps the first exception only; the remaining parts still run.
            if (!failure) failure = std::current_exception();
        }
        lock.lock();
        --busy;
    }
    // Whoever leaves last wakes Run.
    if (busy == 0) ended.notify_all();
}

}  // namespace Tarnvale
