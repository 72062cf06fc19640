#pragma once

#include <concepts>
#include <functional>
#include <string>

namespace PlumeAssets {

// A listener of a shared event: `{this, &View::OnChanged}`, or a lambda. Two callbacks are equal when they call the
// same method on the same object; a lambda equals nothing, and is removed by ending its owner.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Target, class Method>
    requires std::invocable<Method, Target*, const Args&...> Callback(Target* target, Method method)
        : call([target, method](const Args&... args) { (target->*method)(args...); }),
          target(target),
          method(reinterpret_cast<const char*>(&method), sizeof method) {}

    template <std::invocable<const Args&...> Function>
    requires(!std::same_as<Function, Callback>) Callback(Function function) : call(std::move(function)) {}

    explicit operator bool() const { return static_cast<bool>(call); }
    void operator()(const Args&... args) const { call(args...); }
    bool operator==(const Callback& other) const { return target && target == other.target && method == other.method; }

private:
    std::function<void(const Args&...)> call;
    const void* target = nullptr;
    std::string method;  // the bytes of the member pointer, whose type is gone by the time two are compared
};

}  // namespace PlumeAssets
