#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

class ChapterTargetView : public Component {
public:
    Link<Object> target;
    Link<Object> noTarget;  // in its place after the last chapter
    Link<Text> targetText;
    Link<Button> button;
    Link<Animator> animator;  // leaves on the trigger "Next"
};

// Announces the next chapter, under a `ChapterHeading`, and what it takes to finish it.
class ChapterTargetMenu : public Menu<ChapterTargetMenu> {
public:
    Link<ChapterTargetView> view;

    void OnBackPressed() override {}

private:
    void OnEnabled() override;
    void UpdateTarget();
    Routine ButtonTrigger();
};

}  // namespace Tarnvale::Hollowmere::UI
