#pragma once

#include <functional>
#include <vector>

#include "engine/reactive/Subject.h"

namespace Tarnvale {

// The device's back key; Escape on a desktop.
class BackKey {
public:
    BackKey();

    static BackKey& Current();

    // In this frame.
    bool WasPressed() const { return wasPressed; }
    // In the input step, once in a frame at most.
    Stream<> OnPressed() const { return pressed; }

    // For what lies over the whole game: while `owner` lasts, the key goes to `handler` alone. The latest capture wins.
    void Capture(Lifetime owner, std::function<void()> handler);

private:
    struct Captor {
        Lifetime owner;
        std::function<void()> handler;
    };

    void Step();

    Subject<> pressed;
    std::vector<Captor> captors;
    bool wasPressed = false;
};

}  // namespace Tarnvale
