#include "scenes/progression/ChapterWidget.h"

#include "game/progression/chapters/views/PlayerLevelView.h"
#include "game/ui/Layers.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

void AddDial(Object& face, PlayerLevelView& view) {
    view.progressBar = Kit::Picture(face, "progressBar", "Kit/dial_track").GetObject();
    view.progressFill = Kit::Picture(*view.progressBar, "progressFill", "Kit/dial_fill");
    view.progressFill->fill = Image::Fill::Radial;

    // Room for the large face, which the view draws in to the middle of the dial when there is one.
    Object& seat = Kit::Group(face, "seat", Kit::At(0, 0, 164.5f, 148));
    const Kit::Box large = Kit::At(Anchor::AlongMiddle, {7.5f, 0}, {-15, 148});
    view.background = Kit::Picture(seat, "background", "Kit/dial_face", large).GetObject();
    view.levelText = Kit::Label(*view.background, "levelText", Kit::Loud(56), Kit::Inside({18, 14, 18, 22}));
}

// It lies under the panels, whose ribbons reach up to it.
void AddStrip(Object& widget, PlayerLevelView& view) {
    view.mask = Kit::Group(widget, "mask", Kit::At(0, 150, 850, 44)).SetPivot({0, 0.5f});
    view.mask->clips = true;
    view.mask->layer = Layers::SideButtons;
    view.bookmark = Kit::Surface(*view.mask, "bookmark", "Kit/bar_track", Kit::At(0, 0, 372, 44)).GetObject();
    Kit::Picture(*view.bookmark, "icon", "Icons/book", Kit::At(12, 2, 40, 40));
    const TextStyle style = Kit::Plain(Kit::SmallestText, Kit::Sand);
    view.progressText = Kit::Label(*view.bookmark, "progressText", style, Kit::Inside({54, 0, 14, 2}));
    view.notCompletedColor = Colors::White;
    view.completedColor = Kit::Leaf;
    view.targetColor = Kit::Gold;
}

// The tag covers the strip, and is a part of the button.
Object& AddReadySigns(Object& button) {
    Object& signs = button.AddChild("notification");
    Kit::Badge(signs, "badge", {6, -6});
    Object& tag = Kit::Tag(signs, "tag", Term("Chapters/Ready"), Kit::At(0, 144, 372, 60));
    tag.layer = Layers::SideButtons + 1;
    tag.Child("plate").Get<Image>().blocksTaps = true;
    return signs;
}

}  // namespace

Object& AddChapterWidget(Object& bar) {
    Object& widget = bar.AddChild("playerLevelView").Place(ChapterWidgetPlace);
    Kit::PopIn(widget);

    auto& view = widget.Add<PlayerLevelView>();
    view.button = Kit::BareButton(widget, "button");
    AddDial(Kit::Face(*view.button), view);
    AddStrip(widget, view);
    view.notification = AddReadySigns(view.button->GetObject());
    return widget;
}

}  // namespace Tarnvale::Hollowmere::UI
