#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/reactive/Lifetime.h"

namespace Tarnvale::Platform {

struct BackendError {
    // Nothing for an error that is not the backend's.
    std::optional<int> code;
    std::string message;
};

// The outcome of a backend operation, once it is there. Copies share it. For the main thread only.
class BackendTask {
public:
    // One that is still running.
    BackendTask();

    static BackendTask Succeeded(Json result);
    static BackendTask Failed(BackendError error);

    bool IsCompleted() const;
    bool IsFaulted() const;
    bool IsCancelled() const;
    const Json& Result() const;
    const std::vector<BackendError>& Errors() const;

    // At once when the task is complete already.
    void WhenDone(Lifetime owner, std::function<void(const BackendTask&)> handler) const;

    // Goes on with `next(result)` after a success; a failure or a cancellation is passed on.
    BackendTask Then(std::function<BackendTask(const Json&)> next) const;

    void Succeed(Json result) const;
    void Fail(std::vector<BackendError> errors) const;
    void Cancel() const;

private:
    struct Outcome;
    struct State;

    void Complete(Outcome outcome) const;
    void Listen(std::function<void(const BackendTask&)> handler) const;

    std::shared_ptr<State> state;
};

}  // namespace Tarnvale::Platform
