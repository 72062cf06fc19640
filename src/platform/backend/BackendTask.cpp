/*
 * Implements a task whose copies share one state: an outcome and the handlers waiting for it.
 * `Succeed`, `Fail` and `Cancel` all go through `Complete`, which stores the outcome and then
 * calls the handlers directly, before it returns. `WhenDone` and `Then` both wait through
 * `Listen`. There is no locking.
 */
#include "platform/backend/BackendTask.h"

namespace Tarnvale::Platform {
namespace {

enum class Status { Running, Succeeded, Faulted, Cancelled };

}  // namespace

struct BackendTask::Outcome {
    Status status = Status::Running;
    Json result;
    std::vector<BackendError> errors;
};

struct BackendTask::State {
    Outcome outcome;
    std::vector<std::function<void(const BackendTask&)>> handlers;
};

BackendTask::BackendTask() : state(std::make_shared<State>()) {}

BackendTask BackendTask::Succeeded(Json result) {
    BackendTask task;
    task.Succeed(std::move(result));
    return task;
}

BackendTask BackendTask::Failed(BackendError error) {
    BackendTask task;
    task.Fail({std::move(error)});
    return task;
}

// True after a failure or a cancellation as well, so it does not mean that there is a result.
bool BackendTask::IsCompleted() const {
    return state->outcome.status != Status::Running;
}

bool BackendTask::IsFaulted() const {
    return state->outcome.status == Status::Faulted;
}

bool BackendTask::IsCancelled() const {
    return state->outcome.status == Status::Cancelled;
}

// Holds a default-constructed value while the task runs, and after a failure or a cancellation.
const Json& BackendTask::Result() const {
    return state->outcome.result;
}

const std::vector<BackendError>& BackendTask::Errors() const {
    return state->outcome.errors;
}

void BackendTask::WhenDone(Lifetime owner, std::function<void(const BackendTask&)> handler) const {
    Listen([owner = std::move(owner), handler = std::move(handler)](const BackendTask& done) {
        // The owner is asked when the task completes, not when the handler is added, so one that
        // ended in between is not called.
        if (!owner.IsOver()) handler(done);
    });
}

BackendTask BackendTask::Then(std::function<BackendTask(const Json&)> next) const {
    const BackendTask whole;
    Listen([whole, next = std::move(next)](const BackendTask& first) {
        // Without a success `next` is not called and `first` stands in for the last task. It is
        // complete already, so the `Listen` below copies its errors or its cancellation into
        // `whole` at once. After a success `whole` goes on running until the task from `next` is
        // done.
        const BackendTask last = first.state->outcome.status == Status::Succeeded ? next(first.Result()) : first;
        last.Listen([whole](const BackendTask& done) { whole.Complete(done.state->outcome); });
    });
    return whole;
}

void BackendTask::Succeed(Json result) const {
    Complete({.status = Status::Succeeded, .result = std::move(result)});
}

void BackendTask::Fail(std::vector<BackendError> errors) const {
    Complete({.status = Status::Faulted, .errors = std::move(errors)});
}

void BackendTask::Cancel() const {
    Complete({.status = Status::Cancelled});
}

void BackendTask::Complete(Outcome outcome) const {
    state->outcome = std::move(outcome);
    // The outcome is in place before this loop, so a handler that listens again is called at once
    // and does not join the list. Taking the list out also releases what the handlers captured.
    for (const auto& handler : std::exchange(state->handlers, {})) handler(*this);
}

void BackendTask::Listen(std::function<void(const BackendTask&)> handler) const {
    if (IsCompleted()) return handler(*this);
    state->handlers.push_back(std::move(handler));
}

}  // namespace Tarnvale::Platform
