#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "game/story/dialogue/DialogueBox.h"
#include "game/ui/menus/Menu.h"

namespace Tarnvale::Hollowmere::UI {

// The panels that hold a tutorial's dialogue boxes. Only code closes them: the back key leaves them be.
template <class T>
class TutorialPanel : public Menu<T> {
public:
    void OnBackPressed() override {}
};

class TutorialIntroView : public Component {
public:
    Link<Object> background;
    Link<Button> nextButton;
    Link<DialogueBox> dialogueFirstInteraction;
    Link<DialogueBox> dialogueBuyFirstDistrict;
    Link<DialogueBox> dialogueClaim;
};

// The dialogue boxes of a panel, in the order they are told.
class TutorialDialoguesView : public Component {
public:
    Link<Object> bg;
    Link<Button> nextButton;
    std::vector<Ref<DialogueBox>> dialogues;
};

class TutorialMayorView : public TutorialDialoguesView {};
class TutorialMilestoneView : public TutorialDialoguesView {};
class TutorialRebuildView : public TutorialDialoguesView {};

class TutorialUpgradeDistrictView : public Component {
public:
    Link<Object> background;
    Link<Button> nextButton;
    std::vector<Ref<DialogueBox>> dialogues;
};

class TutorialIntroMenu : public TutorialPanel<TutorialIntroMenu> {
public:
    Link<TutorialIntroView> view;
};

class TutorialMayorMenu : public TutorialPanel<TutorialMayorMenu> {
public:
    Link<TutorialMayorView> view;
};

class TutorialMilestoneMenu : public TutorialPanel<TutorialMilestoneMenu> {
public:
    Link<TutorialMilestoneView> view;
};

class TutorialRebuildMenu : public TutorialPanel<TutorialRebuildMenu> {
public:
    Link<TutorialRebuildView> view;
};

class TutorialUpgradeDistrictMenu : public TutorialPanel<TutorialUpgradeDistrictMenu> {
public:
    Link<TutorialUpgradeDistrictView> view;
};

// The rebuild panel's pages: each press of its button turns to the next. From the last page on, set by the pages'
// own animation, a press also moves the story on and closes the panel.
class TutorialRebuildPopup : public Component {
public:
    Link<Animator> anim;
    Link<Button> nextButton;

    void NextButtonCompleteSequence();

private:
    void OnStarted() override;

    bool completesSequence = false;
};

}  // namespace Tarnvale::Hollowmere::UI
