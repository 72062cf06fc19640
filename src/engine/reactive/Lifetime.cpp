/*
 * Ends and restarts lifetimes through a shared state: copies already handed out keep the old one
 * and see it end, while the scope moves on to a fresh one.
 */
#include "engine/reactive/Lifetime.h"

namespace Tarnvale {

Scope& Scope::operator=(Scope&& other) noexcept {
    End();
    current = std::move(other.current);
    return *this;
}

Scope::~Scope() {
    End();
}

Lifetime Scope::Begin() {
    End();
    return Current();
}

Lifetime Scope::Begin(const Lifetime& outer) {
    const Lifetime within = outer;  // `outer` may be the lifetime that is about to be replaced
    Begin();
    // An outer without a state counts as over, but linking to it would not show that, so its end
    // is copied.
    current.state->ended = within.IsOver();
    current.state->outer = within.state;
    return current;
}

const Lifetime& Scope::Current() {
    if (!current.state) current.state = std::make_shared<Lifetime::State>();
    return current;
}

void Scope::End() {
    if (current.state) current.state->ended = true;
    current = {};
}

}  // namespace Tarnvale
