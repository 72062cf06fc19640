#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere::UI {

// A full-screen object that takes all input while it is shown.
class BaseBlocker : public Component {
public:
    // The callback, if any, runs once the blocker is shown.
    virtual void Show(std::function<void()> callback) {
        SetActive(true);
        if (callback) callback();
    }

    virtual void Hide() { SetActive(false); }
};

// These two differ only in how their objects look.
class InvisibleBlocker : public BaseBlocker {};
class StandardBlocker : public BaseBlocker {};

}  // namespace Tarnvale::Hollowmere::UI
