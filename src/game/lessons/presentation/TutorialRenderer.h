#pragma once

#include "engine/ui/Lift.h"

namespace Tarnvale::Hollowmere {

// Lifts what a tutorial step wants seen and touched above the step's dark blocker. Its sorting order counts within
// the tutorial layers: 10 for the control to press, 5 for what stands beside it, 3 for tooltips beneath, 99 for a
// dialogue that must stay above every other highlight. Highlights of one object nest, so that two tutorials, or a
// tutorial and a story, cannot undo each other's.
class TutorialRenderer : public Lift {
public:
    explicit TutorialRenderer(bool isOnlySeen = false);

    void SetSortingOrder(int order);
    // Lets the object fall back into its place behind the blocker. A step may call it on a highlight that is already
    // gone.
    void RemoveRaycaster();

    // The highlights that steps hold are weak: each may already have been taken away by someone else.
    static Ref<TutorialRenderer> Add(Object& object, int order = 5);
    // One for the eyes alone: the object takes no taps meanwhile, so that the step's control is the only one.
    static Ref<TutorialRenderer> AddToSee(Object& object, int order = 5);
    // The one that an earlier step left on the object, or a new one when none is there.
    static Ref<TutorialRenderer> Take(Object& object);
    static void Remove(Ref<TutorialRenderer>& highlight);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool isOnlySeen = false;
    bool heldTaps = false;
};

// The same for an object of the map, which is lifted with the tutorial's camera.
class WorldCanvasTutorialRenderer : public Lift {
public:
    WorldCanvasTutorialRenderer();

    void RemoveRaycaster();

private:
    void OnCreated() override;
};

}  // namespace Tarnvale::Hollowmere
