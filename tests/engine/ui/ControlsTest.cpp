/*
 * Feeds raw pointer events to real controls and checks clicks, scrolling, layers and layout by
 * their outcome. Events go in through the host, one Send being one frame, and are handled in the
 * order given. The fixture counts clicks and open presses, the latter returning to zero once each
 * press has had its release, and a probe graphic notes what was drawn. The carousel tests build on
 * the same fixture and place a carousel inside its scroll view, so that both compete for a drag.
 * Coordinates are canvas units, with y growing downwards.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/Numbers.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Templates.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Lift.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace Tarnvale {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;

// A graphic that draws nothing and instead notes its name, the alpha it was given and the height
// of the clip in force. The notes belong to the test, which must outlive the drawing.
class Probe : public Graphic {
public:
    explicit Probe(std::vector<std::string>& notes) : notes(notes) {}

    void Draw(DrawList& list, const Placement& placement) override {
        notes.push_back(fmt::format("{} {} {}", GetObject().name, placement.alpha, list.Clip().height));
    }

private:
    std::vector<std::string>& notes;
};

class ControlsTest : public EngineTest {
protected:
    void Send(std::vector<InputEvent> events) { host.RunFrame(events); }
    // Press and lift arrive in the same frame, so a control has to cope without a frame between
    // them.
    void Tap(Vec2 point) { Send({{Kind::PointerDown, point}, {Kind::PointerUp, point}}); }

    // Over ten frames, or over `frames` and then held still for a moment.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Send({{Kind::PointerDown, from}});
        // Starts at 1 because the press has already reported the starting point; the last step
        // lands exactly on the end.
        for (int step = 1; step <= frames; ++step) {
            Send({{Kind::PointerMove, Lerp(from, to, static_cast<float>(step) / static_cast<float>(frames))}});
        }
        // Resting before the lift lets the speed die away, so a long drag counts as slow and not
        // as a flick.
        if (frames > 10) RunFrames(20);
        Send({{Kind::PointerUp, to}});
    }

    Button& AddButton(Object& parent, Rect place = {0, 0, 200, 200}) {
        auto& button = parent.AddChild("button").Place(place).Add<Button>();
        button.OnClick().Subscribe(Forever(), [this] { ++clicks; });
        // Goes up on a press and down on a release. Anything but 0 after a lift means that one of
        // the two was lost or reported twice.
        button.OnPress().Subscribe(Forever(), [this] { ++pressesOpen; });
        button.OnRelease().Subscribe(Forever(), [this] { --pressesOpen; });
        return button;
    }

    Object& AddBlocker() {
        // Without a place of its own it covers the points that the tests tap. As a later child it
        // lies above what was added before it, so the moment of the call matters.
        Object& blocker = Scene().AddChild("blocker");
        blocker.Add<Probe>(drawn).blocksTaps = true;
        return blocker;
    }

    // 1000 units high, onto 5000.
    ScrollView& AddScrollView() {
        Object& window = Scene().AddChild("window").Place({0, 0, 1080, 1000});
        // The position is 1 at the top and 0 at the foot. The content can travel 4000 units, so a
        // drag of 400 changes it by about 0.1.
        auto& view = window.Add<ScrollView>();
        view.content = window.AddChild("content").Place(Anchor::AlongTop, {}, {0, 5000});
        return view;
    }

    int clicks = 0;
    int pressesOpen = 0;
    std::vector<std::string> drawn;
};

TEST_F(ControlsTest, DrawsByLayerAndTreeOrderAndSkipsWhatCannotBeSeen) {
    Object& content = *AddScrollView().content;
    const auto add = [&](Object& parent, const char* name) -> Object& {
        return parent.AddChild(name).Place({0, 0, 100, 100}).Add<Probe>(drawn).GetObject();
    };
    content.alpha = 0.5f;
    Object& lifted = add(content, "lifted");
    lifted.layer = 5;
    add(lifted, "inner").alpha = 0.5f;
    add(content, "plain");
    add(content, "inactive").SetActive(false);
    add(content, "faded").alpha = 0;
    // Placed at 3000, far below the window's 1000, and the child inside it is out of sight as
    // well.
    add(add(content, "far").Place({0, 3000, 100, 100}), "farChild");
    AddBlocker();

    DrawList list;
    Canvas::Draw(list);

    // The lifted object comes after the blocker and brings its child along, yet both keep the
    // window's clip and fade. The inner alpha is 0.5 of the content times its own 0.5.
    EXPECT_THAT(drawn, ElementsAre("plain 0.5 1000", "blocker 1 1920", "lifted 0.5 1000", "inner 0.25 1000"));
}

TEST_F(ControlsTest, ALiftedButtonInAScrollViewTakesTapsAboveABlockerAndMovesWithTheView) {
    ScrollView& view = AddScrollView();
    // Its top is at 1100 and the window ends at 1000, so a raised layer alone must not make it
    // tappable.
    Object& button = AddButton(*view.content, {0, 1100, 200, 200}).GetObject();
    AddBlocker();
    button.layer = 5;
    Tap({100, 1200});
    EXPECT_EQ(clicks, 0) << "it is clipped away";

    view.ScrollIntoView(button);
    // The point 900 hits only if the view stops with the button near its foot: a scroll of 300
    // puts it from 800 to 1000.
    Tap({100, 900});
    EXPECT_EQ(clicks, 1);

    // Without its layer the button falls back below the blocker, which swallows the tap.
    button.layer.reset();
    Tap({100, 900});
    EXPECT_EQ(clicks, 1);

    Scene().Child("blocker").takesTaps = false;
    Tap({100, 900});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ADragThatBeginsOnALiftedButtonLeavesTheViewBelowTheBlockerStill) {
    ScrollView& view = AddScrollView();
    Object& button = AddButton(*view.content, {0, 0, 1080, 400}).GetObject();
    AddBlocker();
    button.Add<Lift>(5);
    // The press lands on the button above the blocker, but the view that would scroll still lies
    // beneath it.
    Drag({500, 300}, {500, 100});
    EXPECT_EQ(view.NormalizedPosition(), 1);

    view.GetObject().layer = 5;
    Drag({500, 300}, {500, 100});
    EXPECT_LT(view.NormalizedPosition(), 1) << "a view lifted with its button scrolls";
}

TEST_F(ControlsTest, LiftsNestAndGiveTheLayerBackInAnyOrder) {
    struct Case {
        std::vector<int> removeOrder;
        std::vector<std::optional<int>> layersAfterEach;
    };
    // The numbers to remove are indices into the lifts of 50, 60 and 70. What shows after each
    // removal is the latest lift left, here also the highest, and the object's own 3 when none is
    // left. Removing a buried lift changes nothing yet: in the last case 50 goes and 70 stays,
    // then 60 follows.
    const std::vector<Case> cases = {
        {{2, 1, 0}, {60, 50, 3}},
        {{0, 1, 2}, {70, 70, 3}},
        {{1, 0, 2}, {70, 70, 3}},
        {{0, 2, 1}, {70, 60, 3}},
    };
    for (const Case& each : cases) {
        Object& object = Scene().AddChild("lifted");
        object.layer = 3;
        std::vector<Lift*> lifts = {&object.Add<Lift>(50), &object.Add<Lift>(60), &object.Add<Lift>(70)};
        EXPECT_EQ(object.layer, 70);
        for (std::size_t step = 0; step < each.removeOrder.size(); ++step) {
            lifts[each.removeOrder[step]]->Destroy();
            // The removal is read after a frame, whereas changing or disabling a lift below is
            // read at once.
            RunFrames();
            EXPECT_EQ(object.layer, each.layersAfterEach[step]) << "step " << step;
        }
        object.Destroy();
    }

    Object& object = Scene().AddChild("raised");
    Lift& lower = object.Add<Lift>(50);
    Lift& upper = object.Add<Lift>(60);
    // Hidden beneath 60 for now, but kept: once the upper lift is disabled, 55 comes to light.
    lower.SetLayer(55);
    EXPECT_EQ(object.layer, 60);
    upper.SetLayer(65);
    EXPECT_EQ(object.layer, 65);
    upper.SetEnabled(false);
    EXPECT_EQ(object.layer, 55);
    lower.SetEnabled(false);
    // This object had no layer before its lifts, so it must end with none, not with 0.
    EXPECT_FALSE(object.layer.has_value());
}

TEST_F(ControlsTest, AButtonCanDestroyItselfInItsClickAndClicksOnlyOnce) {
    // The reference turns false once the button is gone, so it can still be asked afterwards.
    const Ref<Button> button = AddButton(Scene());
    button->OnClick().Subscribe(button->UntilDestroyed(), [&] { button->GetObject().Destroy(); });
    const Vec2 point{50, 50};

    // Two whole taps in one frame. The first destroys the button, so the second must find nothing
    // to click although no frame has passed.
    Send({{Kind::PointerDown, point}, {Kind::PointerUp, point}, {Kind::PointerDown, point}, {Kind::PointerUp, point}});

    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button);
}

TEST_F(ControlsTest, APressThatIsSpoiltBeforeTheLiftIsReleasedButDoesNotClick) {
    // Two cases are undone before the lift: hidden and shown again, and focus lost and regained.
    // The press must therefore be dropped when the change happens, since at the lift the button
    // looks usable again.
    const std::pair<const char*, std::function<void(Button&)>> cases[] = {
        {"greyed", [](Button& button) { button.interactable.Set(false); }},
        {"disabled", [](Button& button) { button.SetEnabled(false); }},
        {"hidden and shown again", [](Button& button) { button.SetActive(false), button.SetActive(true); }},
        {"doomed", [](Button& button) { button.GetObject().Destroy(); }},
        {"covered", [&](Button&) { AddBlocker(); }},
        {"focus lost", [&](Button&) { engine->SetFocus(false), engine->SetFocus(true); }},
    };
    for (const auto& [name, spoil] : cases) {
        // Buttons and the blocker of earlier turns may remain in the scene; the new button is
        // added last and so lies above them.
        Button& button = AddButton(Scene());
        Send({{Kind::PointerDown, {50, 50}}});
        EXPECT_EQ(pressesOpen, 1) << name;
        spoil(button);
        Send({{Kind::PointerUp, {50, 50}}});
        EXPECT_EQ(clicks, 0) << name;
        EXPECT_EQ(pressesOpen, 0) << name;
    }
}

TEST_F(ControlsTest, OnlyAWholeTapOnAGreyButtonIsRefused) {
    Button& button = AddButton(Scene());
    int refusals = 0;
    button.OnRefused().Subscribe(Forever(), [&] { ++refusals; });

    Send({{Kind::PointerDown, {50, 50}}});
    button.interactable.Set(false);
    Send({{Kind::PointerUp, {50, 50}}});
    // Pressed on the grey button but lifted at 500, beyond its edge at 200, so this is no tap on
    // it.
    Drag({100, 100}, {500, 100});
    EXPECT_EQ(refusals, 0);

    // Grey from press to lift, unlike the tap above that was greyed halfway through.
    Tap({50, 50});
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, ALiftClicksWhereTheButtonWasWhenPressedAndNotBesideIt) {
    Object& button = AddButton(Scene()).GetObject();
    Drag({100, 100}, {500, 100});
    EXPECT_EQ(clicks, 0);

    Send({{Kind::PointerDown, {5, 5}}});
    // A button that shrinks while pressed may draw its edge away from a finger in the corner. The
    // lift is judged by the place it had at the press, so the tap still counts.
    button.scale = {0.75f, 0.75f};
    Send({{Kind::PointerUp, {5, 5}}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ALiftAndTheBackKeyAreReportedOnceEvenWhenAClickThrows) {
    AddButton(Scene()).OnClick().Subscribe(Forever(), [] { throw std::runtime_error("broken click"); });
    int lifts = 0;
    Pointer::Current().OnReleased().Subscribe(Forever(), [&] { ++lifts; });

    // The second lift has no press before it and must not be reported. The back key comes after
    // the click that throws, which shows that the rest of the frame's events are still handled.
    Send({{Kind::PointerDown, {9, 9}}, {Kind::PointerUp, {9, 9}}, {Kind::PointerUp, {9, 9}}, {Kind::Back}});
    // These flags hold until the next frame begins, so they can be read after the frame that set
    // them.
    EXPECT_TRUE(Pointer::Current().WentDown() && Pointer::Current().WasReleased() && BackKey::Current().WasPressed());
    RunFrames();
    EXPECT_FALSE(Pointer::Current().WentDown() || Pointer::Current().WasReleased() || BackKey::Current().WasPressed());
    EXPECT_EQ(lifts, 1);
    // The exception ends up in the log instead of leaving the frame.
    EXPECT_TRUE(TestLog::TakeError("broken click"));
}

TEST_F(ControlsTest, ADragFromAButtonScrollsAndGlidesWithoutClickingAlsoAtTimeScaleZero) {
    // With game time standing still, gliding has to run on real time.
    Frame::SetTimeScale(0);
    ScrollView& view = AddScrollView();
    // The button covers the whole content, so a drag cannot begin beside it.
    AddButton(*view.content, {0, 0, 1080, 5000});

    Drag({500, 900}, {500, 500});
    const float released = view.NormalizedPosition();
    // 400 of the 4000 units make 0.1.
    EXPECT_NEAR(released, 0.9, 0.02);
    RunFrames(10);
    EXPECT_LT(view.NormalizedPosition(), released - 0.03);

    // This tap lands while the view is gliding: it stops the glide and is not passed on to the
    // button as a click.
    Tap({500, 500});
    const float caught = view.NormalizedPosition();
    RunFrames(10);
    EXPECT_EQ(view.NormalizedPosition(), caught);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(pressesOpen, 0);

    // The finger moves by 3 and 8 units, too little to become a drag.
    Send({{Kind::PointerDown, {500, 500}}, {Kind::PointerMove, {503, 508}}, {Kind::PointerUp, {503, 508}}});
    EXPECT_EQ(clicks, 1) << "a trembling finger still taps";
}

TEST_F(ControlsTest, AScrollViewSpringsBackAndObeysTheWheelAndItsSwitch) {
    ScrollView& view = AddScrollView();
    Drag({500, 100}, {500, 900});
    // Pulled beyond its top, the view passes 1 for as long as the finger holds it.
    EXPECT_GT(view.NormalizedPosition(), 1);
    RunSeconds(1.5);
    EXPECT_EQ(view.NormalizedPosition(), 1);

    // Far more than the content has left to scroll, so it stops exactly with its foot on the
    // window's foot at 1000.
    Send({{Kind::Wheel, {500, 500}, -100}});
    EXPECT_EQ(view.content->CanvasRect().Bottom(), 1000);

    Send({{Kind::PointerDown, {500, 100}}, {Kind::PointerMove, {500, 200}}});
    // Switched off in the middle of a drag: the rest of that drag, the wheel and a fresh drag must
    // leave the view at the foot.
    view.SetDraggable(false);
    Send({{Kind::PointerMove, {500, 800}}, {Kind::PointerUp, {500, 800}}, {Kind::Wheel, {500, 500}, 3}});
    Drag({500, 100}, {500, 900});
    EXPECT_EQ(view.NormalizedPosition(), 0);
}

TEST_F(ControlsTest, AScrollViewFollowsContentThatItsLayoutSizes) {
    ScrollView& view = AddScrollView();
    view.content->Add<ColumnLayout>().fitsHeight = true;
    for (int i = 0; i < 10; ++i) AddButton(*view.content);

    view.SetNormalizedPosition(0.25f);
    // Ten buttons of 200 make 2000, which leaves 1000 to travel, and three quarters of that is
    // 750. The old height of 5000 would have given 3000, so the layout must be up to date before
    // the position is applied.
    EXPECT_EQ(view.content->CanvasRect(), (Rect{0, -750, 1080, 2000}));

    for (std::size_t i = 0; i < 8; ++i) view.content->Children()[i]->SetActive(false);
    // Two buttons remain, down to 400. The tap at 399 hits the second only if the view has already
    // moved back to the top.
    Tap({100, 399});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view.content->CanvasRect(), (Rect{0, 0, 1080, 400}));
}

TEST_F(ControlsTest, ASliderLetsTapsThroughToAToggleUnlessItIsDraggable) {
    Object& row = Scene().AddChild("row").Place({100, 0, 400, 100});
    auto& toggle = row.Add<Toggle>();
    auto& slider = row.AddChild("bar").Add<Slider>();
    slider.fill = slider.GetObject().AddChild("fill");
    Tap({200, 50});
    EXPECT_TRUE(toggle.isOn.Value());

    slider.draggable = true;
    // The draggable slider keeps this tap to itself; had it reached the toggle, the toggle would
    // now be off.
    Tap({200, 50});
    Canvas::LayOut(*slider.fill);
    // The tap lies 100 into a bar of 400, so the fill is a quarter wide.
    EXPECT_EQ(slider.fill->CanvasRect(), (Rect{100, 0, 100, 100}));
    // Ends beyond the bar on both axes. The slider follows the finger outside and stops at its
    // end.
    Drag({200, 50}, {900, 300});
    EXPECT_EQ(slider.Value().Value(), 1);
    EXPECT_TRUE(toggle.isOn.Value());
}

TEST_F(ControlsTest, ASliderKeepsToItsRange) {
    auto& slider = Scene().AddChild("bar").Place({100, 0, 400, 100}).Add<Slider>();
    slider.fill = slider.GetObject().AddChild("fill");
    slider.draggable = true;
    slider.minValue = 10;
    slider.maxValue = 30;
    Tap({200, 50});
    // A quarter of the way from 10 to 30. The fill shows the share of the range and not the value
    // itself, so it is again 100 wide.
    EXPECT_EQ(slider.Value().Value(), 15);
    Canvas::LayOut(*slider.fill);
    EXPECT_EQ(slider.fill->CanvasRect(), (Rect{100, 0, 100, 100}));
    slider.SetValue(-4);
    EXPECT_EQ(slider.Value().Value(), 10);
}

TEST_F(ControlsTest, ADropdownOpensItsListAndTakesTheChosenItem) {
    Templates::Register("item", [](Object& root) {
        root.Place({0, 0, 400, 100});
        root.Add<Button>();
        root.AddChild("label").Add<Text>();
    });
    // Kept asleep until its caption, list and template are set, so that it wakes complete.
    Object& object = Scene().AddSleepingChild("dropdown").Place({100, 0, 400, 100});
    auto& dropdown = object.Add<Dropdown>();
    dropdown.caption = object.AddChild("caption").Add<Text>();
    dropdown.list = object.AddChild("list").Place({0, 200, 400, 300});
    dropdown.list->Add<ColumnLayout>();
    dropdown.itemTemplate = "item";
    object.Wake();
    dropdown.SetOptions({"one", "two"});
    dropdown.AddOptions({"three"});
    EXPECT_EQ(dropdown.caption->GetText(), "one");
    EXPECT_FALSE(dropdown.IsOpen());

    Tap({300, 50});
    ASSERT_TRUE(dropdown.IsOpen());
    ASSERT_EQ(dropdown.list->Children().size(), 3u) << "the former items are gone";
    EXPECT_EQ(dropdown.list->Child("option2").Child("label").Get<Text>().GetText(), "three");
    // The list begins at 200 and its items are 100 high, so 450 falls on the third.
    Tap({300, 450});
    EXPECT_EQ(dropdown.Value().Value(), 2);
    EXPECT_EQ(dropdown.caption->GetText(), "three");
    EXPECT_FALSE(dropdown.IsOpen());

    // There are only three options; an index outside them is ignored, not clamped.
    dropdown.SetValue(9);
    EXPECT_EQ(dropdown.Value().Value(), 2);
}

// A list that opens beyond the edge of the scroll view around it is scrolled into sight, its last item whole.
TEST_F(ControlsTest, ADropdownNearTheFootOfAScrollViewScrollsItsWholeListIntoSight) {
    Templates::Register("item", [](Object& root) {
        root.Place({0, 0, 400, 100});
        root.Add<Button>();
        root.AddChild("label").Add<Text>();
    });
    ScrollView& view = AddScrollView();
    // The dropdown ends at 900 and its list reaches 1400, so at least 400 must be scrolled. More
    // than 900 would push the top of the list out of the window.
    Object& object = view.content->AddSleepingChild("dropdown").Place({100, 800, 400, 100});
    auto& dropdown = object.Add<Dropdown>();
    dropdown.caption = object.AddChild("caption").Add<Text>();
    dropdown.list = object.AddChild("list").Place({0, 100, 400, 500});
    dropdown.list->Add<ColumnLayout>();
    dropdown.itemTemplate = "item";
    object.Wake();
    dropdown.SetOptions({"one", "two", "three", "four", "five"});

    Tap({300, 850});
    ASSERT_TRUE(dropdown.IsOpen());
    RunFrames(1);
    Canvas::Items();
    const Rect last = dropdown.list->Child("option4").CanvasRect();
    EXPECT_LE(last.Bottom(), view.GetObject().CanvasRect().Bottom());
    EXPECT_GE(dropdown.list->CanvasRect().y, view.GetObject().CanvasRect().y) << "no further than it takes";
}

// A carousel 1080 wide with three pages and a marker for each, inside a list that scrolls vertically.
class CarouselTest : public ControlsTest {
protected:
    CarouselTest() {
        Object& object = list.content->AddChild("carousel").Place({0, 0, 1080, 600});
        carousel = object.Add<Carousel>();
        carousel->content = object.AddChild("pages").Fill();
        carousel->markers = object.AddChild("markers");
        carousel->previousArrow = object.AddChild("previous").Place({0, 0, 100, 100}).Add<Button>();
        carousel->nextArrow = object.AddChild("next").Place({980, 0, 100, 100}).Add<Button>();
        for (float page = 0; page < 3; ++page) {
            // Added with its marker in the same turn, so page and marker share an index.
            carousel->AddPage(Scene().AddChild(fmt::format("page{}", page)));
            carousel->markers->AddChild("marker").Place({100.0f * page, 500, 80, 80}).Add<Toggle>();
        }
        // Comes last, when there is a marker for each page to follow.
        carousel->FollowMarkers();
    }

    // The left edge of the row of pages: 0 on the first page, -1080 on the second and -2160 on the
    // third. It is laid out first so that the rect is current.
    float PagesLeft() {
        Canvas::LayOut(*carousel->content);
        return carousel->content->CanvasRect().x;
    }

    bool IsMarked(int page) { return carousel->markers->Children()[page]->Get<Toggle>().isOn.Value(); }

    ScrollView& list = AddScrollView();
    Ref<Carousel> carousel;
};

TEST_F(CarouselTest, ComesToRestOnAPageAfterADragOrAFlick) {
    EXPECT_EQ(carousel->PageCount(), 3);
    // 300 of 1080 is under half a page, and the rest before the lift rules out a flick. The 600
    // further down are over half and turn the page.
    Drag({800, 300}, {500, 300}, 60);
    RunSeconds(1);
    EXPECT_EQ(carousel->CurrentPage().Value(), 0) << "a short, slow drag springs back";
    EXPECT_EQ(PagesLeft(), 0);

    Drag({800, 300}, {200, 300}, 60);
    RunSeconds(1);
    EXPECT_EQ(carousel->CurrentPage().Value(), 1);
    EXPECT_EQ(PagesLeft(), -1080);

    Drag({650, 300}, {450, 300});
    // Read straight after the lift: the page number changes at once, while the pages may still be
    // moving.
    EXPECT_EQ(carousel->CurrentPage().Value(), 2) << "a flick turns a page however short it is";
    Drag({900, 300}, {100, 300});
    RunSeconds(1);
    EXPECT_EQ(carousel->CurrentPage().Value(), 2) << "there is no page after the last";
    EXPECT_EQ(PagesLeft(), -2160);
    EXPECT_EQ(list.NormalizedPosition(), 1);
}

TEST_F(CarouselTest, FollowsItsMarkersArrowsAndPagesAsTheyComeAndGo) {
    EXPECT_TRUE(IsMarked(0));
    EXPECT_FALSE(carousel->previousArrow->GetObject().IsActive());
    // The third marker spans 200 to 280 across and 500 to 580 down.
    Tap({220, 540});
    EXPECT_EQ(carousel->CurrentPage().Value(), 2);
    EXPECT_TRUE(IsMarked(2));
    EXPECT_FALSE(IsMarked(0));
    EXPECT_FALSE(carousel->nextArrow->GetObject().IsActive());
    EXPECT_TRUE(carousel->previousArrow->GetObject().IsActive());

    Tap({50, 50});
    EXPECT_EQ(carousel->CurrentPage().Value(), 1);

    carousel->RemovePage(0);
    EXPECT_EQ(carousel->PageCount(), 2);
    EXPECT_EQ(carousel->CurrentPage().Value(), 0) << "the page shown stays, one place earlier";
    carousel->GoToPage(1, false);
    // Removes the page being shown, which is also the last, so the one before it takes its place.
    carousel->RemovePage(1);
    RunFrames();
    EXPECT_EQ(carousel->CurrentPage().Value(), 0);
    EXPECT_EQ(PagesLeft(), 0);
    EXPECT_EQ(carousel->content->Children().size(), 1u);
}

TEST_F(CarouselTest, LeavesAVerticalFlickToTheListAroundIt) {
    // 400 units upwards against 300 sideways: the longer direction decides, so the drag belongs to
    // the list.
    Drag({500, 500}, {800, 100});
    EXPECT_EQ(carousel->CurrentPage().Value(), 0);
    EXPECT_LT(list.NormalizedPosition(), 0.95);
    RunSeconds(2);
    EXPECT_EQ(PagesLeft(), 0);
}

}  // namespace
}  // namespace Tarnvale
