/*
 * Builds the panels in which Quill talks the player through a lesson, and the hand that points at
 * a control. Registration ties a menu type to a builder, which is given a root and fills it with a
 * dimmed background, a stage, dialogue boxes and a button. For these dialogue panels the builder
 * keeps links to the parts in a view component and hands that view to the menu on the same root.
 * The boxes of a panel share one spot, so the builder also settles which of them shows first.
 */
#include "scenes/tutorials/TutorialPresentation.h"

#include "engine/scene/Templates.h"
#include "game/lessons/presentation/FingerPointer.h"
#include "game/lessons/presentation/TutorialGuyMenu.h"
#include "game/lessons/presentation/TutorialPanels.h"
#include "game/ui/Layers.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr Vec2 HandSize{150, 180};
constexpr Vec2 Fingertip{38, 8};  // where the drawing's fingertip lies
constexpr Vec2 Aside{26, 30};     // from the middle of the control, so that its label stays in sight

// The hand presses towards its tip, and lifts again.
void AddPress(Object& hand) {
    // The rest position is copied when this is called, so the hand must already be in place. On
    // showing, the hand first goes back to rest and full size, since hiding may have cut the last
    // loop off in mid-press. Insert sets the scaling beside the moves: from 0 to 0.35 s the hand
    // moves by (-10, -14) and shrinks to 0.92, by 0.7 s it is back, and with the pause of 0.25 s a
    // loop lasts 0.95 s.
    Kit::WhenShown(hand, [&hand, rest = hand.position] {
        hand.position = rest;
        hand.scale = {1, 1};
        return Tarnvale::Sequence()
            .Append(MoveTo(hand, rest - Vec2{10, 14}, 0.35f).Eased(Ease::InOutSine))
            .Insert(0, ScaleTo(hand, 0.92f, 0.35f).Eased(Ease::InOutSine))
            .Append(MoveTo(hand, rest, 0.35f).Eased(Ease::InOutSine))
            .Insert(0.35f, ScaleTo(hand, 1, 0.35f).Eased(Ease::InOutSine))
            .AppendInterval(0.25f)
            .Loops(Endless);
    });
}

// A box of the advisor's words, for the tutorial panels.
DialogueBox& AddDialogueBox(Object& parent, std::string name, Term term) {
    // The boxes of a panel all get this same place at the top of the stage, so no more than one
    // should show at a time.
    Object& bubble = Kit::Bubble(parent, std::move(name), Kit::At(Anchor::Top, {0, 0}, {860, 300}), -200);
    auto& box = bubble.Add<DialogueBox>();
    box.dialogue = Kit::Label(bubble, "dialogue", Kit::Prose(40, Kit::Ink, TextAlign::Center),
                              Kit::Inside({40, 30, 40, 60}), std::move(term));
    return box;
}

// Quill speaks from the lower half of the screen; the boxes stack above him.
Object& AddPanelStage(Object& root, Object*& background) {
    // The background goes back through the reference because the views link to it apart from the
    // stage. The scrim is added before the stage, so that it dims the scene without covering
    // Quill. Of the stage's 1300 units the drawing takes the lowest 640 and a box the top 300,
    // which leaves 360 between them.
    background = &Kit::Scrim(root, "background", Kit::Dusk.WithAlpha(0.6f)).GetObject();
    Object& stage = Kit::Group(root, "stage", Kit::At(Anchor::Bottom, {0, -220}, {1080, 1300}));
    Kit::Picture(stage, "quill", "Characters/quill/pleased", Kit::At(Anchor::Bottom, {0, 0}, {560, 640}));
    return stage;
}

// One button serves all the boxes of a panel, so it hangs from the root and not from a box that
// may be hidden.
Button& AddNextButton(Object& root) {
    return Kit::Button(root, "nextButton", Term("Tutorial/Next"), Kit::Confirm,
                       Kit::At(Anchor::Bottom, {0, -90}, {420, 130}));
}

// Title and description are made without a term; the menu holds links to both, so that their text
// can be set later.
void BuildTutorialGuyMenu(Object& root) {
    auto popup = Kit::Popup(root, {.height = 1000});
    Kit::Portrait(popup.body, "Characters/quill/pleased");

    auto& menu = Kit::AddMenu<TutorialGuyMenu>(root);
    menu.title = popup.title;
    menu.description = Kit::Paragraph(popup.body, "description");
    menu.okayButton = Kit::Button(popup.footer, "okayButton", Term("OK"), Kit::Confirm);
}

void BuildTutorialIntroMenu(Object& root) {
    Object* background = nullptr;
    Object& stage = AddPanelStage(root, background);
    auto& view = root.Add<TutorialIntroView>();
    view.background = *background;
    view.dialogueFirstInteraction = AddDialogueBox(stage, "dialogueFirstInteraction", Term("Tutorial/Intro/1"));
    view.dialogueBuyFirstDistrict = AddDialogueBox(stage, "dialogueBuyFirstDistrict", Term("Tutorial/Intro/2"));
    view.dialogueClaim = AddDialogueBox(stage, "dialogueClaim", Term("Tutorial/Intro/3"));
    // The three boxes lie on the same spot, so the later two start hidden.
    view.dialogueBuyFirstDistrict->Hide();
    view.dialogueClaim->Hide();
    view.nextButton = AddNextButton(root);
    Kit::AddMenu<TutorialIntroMenu>(root, MenuPlacement::Tutorial).view = view;
}

// The first of its boxes shows; the tutorial turns to the others.
template <class Menu, class View>
void BuildDialoguesPanel(Object& root, const char* topic, Link<Object> View::*background) {
    Object* shade = nullptr;
    Object& stage = AddPanelStage(root, shade);
    auto& view = root.Add<View>();
    view.*background = *shade;
    for (int line = 1; line <= 2; ++line) {
        const Term term(fmt::format("Tutorial/{}/{}", topic, line));
        DialogueBox& box = AddDialogueBox(stage, fmt::format("dialogue{}", line), term);
        if (line > 1) box.Hide();
        view.dialogues.emplace_back(box);
    }
    view.nextButton = AddNextButton(root);
    Kit::AddMenu<Menu>(root, MenuPlacement::Tutorial).view = view;
}

// Its pages turn on "Next"; on the last one the button also moves the story on.
void BuildTutorialRebuildMenu(Object& root) {
    constexpr int Pages = 3;
    Object* background = nullptr;
    Object& stage = AddPanelStage(root, background);
    auto& view = root.Add<TutorialRebuildView>();
    view.bg = *background;
    for (int page = 1; page <= Pages; ++page) {
        const Term term(fmt::format("Tutorial/Rebuild/{}", page));
        view.dialogues.emplace_back(AddDialogueBox(stage, fmt::format("dialogue{}", page), term));
    }
    view.nextButton = AddNextButton(root);

    auto& popup = root.Add<TutorialRebuildPopup>();
    popup.nextButton = view.nextButton;
    auto& pages = root.Add<Animator>();
    popup.anim = pages;
    for (int page = 0; page < Pages; ++page) {
        AnimatorState& state = pages.AddState(fmt::format("Page{}", page + 1));
        // The callback outlives this function: `view` is a component of the root and can be held
        // by reference, but `page` must be copied. Pages count from 0 and state names from 1, so
        // "Page2" has page 1 and shows `dialogues[1]` alone.
        state.At(0, [&view, page] {
            for (std::size_t each = 0; each < view.dialogues.size(); ++each) {
                view.dialogues[each]->SetActive(static_cast<int>(each) == page);
            }
        });
        // Page 0 is the state "Page1" and leads to "Page2", hence the + 2. The last page gets no
        // way out.
        if (page + 1 < Pages) {
            state.OnTrigger("Next", fmt::format("Page{}", page + 2));
        } else {
            state.At(0, [&popup] { popup.NextButtonCompleteSequence(); });
        }
    }
    Kit::AddMenu<TutorialRebuildMenu>(root, MenuPlacement::Tutorial).view = view;
}

}  // namespace

FingerPointer& BuildFingerPointer(Object& parent) {
    Object& object = parent.AddChild("FingerPointer");
    // The pointer lies over the control it shows, so it must not catch the tap meant for that
    // control.
    object.takesTaps = false;
    auto& pointer = object.Add<FingerPointer>();
    Object& finger = object.AddChild("finger").Place(Anchor::TopLeft, {}, {2, 2});
    finger.takesTaps = false;
    // The picture goes to Aside - Fingertip = (-12, 22); the fingertip, (38, 8) into the drawing,
    // then lies at (26, 30) from `finger`, which is Aside.
    Object& hand =
        Kit::Picture(finger, "hand", "Tutorial/finger", Kit::At(Anchor::TopLeft, Aside - Fingertip, HandSize))
            .GetObject();
    // The pivot is the fingertip as a share of the picture, about (0.25, 0.04), so the hand
    // shrinks towards its tip when it presses.
    hand.SetPivot({Fingertip.x / HandSize.x, Fingertip.y / HandSize.y});
    AddPress(hand);
    pointer.finger = finger;
    pointer.canvas = finger;
    return pointer;
}

// The dialogue panels are wrapped in lambdas because their shared builder needs a topic and a
// member pointer besides the root.
void RegisterTutorialPresentation() {
    Templates::Register<TutorialGuyMenu>(BuildTutorialGuyMenu);
    Templates::Register<TutorialIntroMenu>(BuildTutorialIntroMenu);
    Templates::Register<TutorialMayorMenu>([](Object& root) {
        BuildDialoguesPanel<TutorialMayorMenu, TutorialMayorView>(root, "Mayor", &TutorialMayorView::bg);
    });
    Templates::Register<TutorialMilestoneMenu>([](Object& root) {
        BuildDialoguesPanel<TutorialMilestoneMenu, TutorialMilestoneView>(root, "Milestone",
                                                                          &TutorialMilestoneView::bg);
    });
    Templates::Register<TutorialRebuildMenu>(BuildTutorialRebuildMenu);
    Templates::Register<TutorialUpgradeDistrictMenu>([](Object& root) {
        BuildDialoguesPanel<TutorialUpgradeDistrictMenu, TutorialUpgradeDistrictView>(
            root, "UpgradeDistrict", &TutorialUpgradeDistrictView::background);
    });
}

}  // namespace Tarnvale::Hollowmere::UI
