#pragma once

#include <functional>

#include "engine/reactive/Lifetime.h"
#include "engine/reactive/Stream.h"
#include "engine/scene/Ref.h"

namespace Tarnvale {
class Object;
}

namespace Tarnvale::Hollowmere {

class TutorialRenderer;

// What the shop's tutorials do in the same way.
namespace ShopSteps {

// Points at the shop's tab over a black blocker, and calls back once the shop has opened.
class ShopTab {
public:
    void Raise(Lifetime untilLeft, std::function<void()> onOpened);
    // Safe to call more than once.
    void Lower();

private:
    Ref<TutorialRenderer> tab;
    Scope waiting;
};

// Lifts the shop's header, its speech and one entry of its list over a black blocker, and holds the list still and
// the speech up.
class ShopLift {
public:
    void Raise(Object& entry, int entryOrder = 5);
    // Safe to call more than once, and after the shop has closed.
    void Lower();

private:
    Ref<TutorialRenderer> top;
    Ref<TutorialRenderer> dialogue;
    Ref<TutorialRenderer> entry;
};

// Points the player at the claim of the free time warp, and calls back once `awaited` has closed. The claim's own
// popups come in between, so the blocker goes at the click. An advert that paid nothing raises it all again for the
// next click. When the free time warp cannot be claimed there is nothing to wait for, and it calls back at once.
class FreeTimewarpClaim {
public:
    void Raise(Lifetime untilLeft, Stream<> awaited, std::function<void()> onDone);
    void Lower();

private:
    // The shop is open and its free time warp can be claimed.
    static bool CanClaim();
    void Highlight();

    ShopLift lift;
    Scope clicks;
    Lifetime untilLeft;
    std::function<void()> done;
};

}  // namespace ShopSteps

}  // namespace Tarnvale::Hollowmere
