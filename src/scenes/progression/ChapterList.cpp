/*
 * Builds the popup that lists the chapters, and the two kinds of row in it. An ordinary row is
 * built with the parts for a completed, a current and a coming chapter all at once, and its
 * ChapterItem holds references to these sets so that it can show the fitting one. The other kind
 * is a plain locked row with a fixed caption. The view is given the names of the row templates and
 * the list they go into, not finished rows.
 */
#include "game/progression/chapters/views/ChapterItem.h"
#include "game/progression/chapters/views/ChapterMenu.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// This row has no component of its own to be registered by, so a name stands in for the type. The
// view's lockedItem must carry the same name.
constexpr char LockedChapterItem[] = "LockedChapterItem";
constexpr float RowHeight = 244;
// From the middle of a row to that of its upper part. The description runs along the bottom.
constexpr float Raised = -26;
// Leaves 12 free beside the icon, which spans 20 to 168.
constexpr float TextLeft = 180;

// One of a row's three lines of text, beside the picture.
constexpr Kit::Box Line(float top, float height, float indent = 0) {
    // The box stretches with the row, so its width is what is taken off and its x is the shift of
    // its middle. With no indent, left is 180, the shift 78 and the width -204, and the text runs
    // from 180 to 24 short of the right edge.
    const float left = TextLeft + indent;
    return Kit::At(Anchor::AlongTop, {(left - 24) / 2, top}, {-left - 24, height});
}

Object& AddContainer(Object& root) {
    root.Place(Anchor::AlongMiddle, {}, {0, RowHeight});
    return Kit::Surface(root, "container", Kit::Surfaces::Row).GetObject();
}

TextStyle Small(Color color) {
    return Kit::Plain(30, color, TextAlign::Left);
}

// The caption here, the bar of the current chapter and the coin of a coming one lie in the same
// band, from about 116 down, so just one of the three sets can be shown at a time.
void AddCompletedParts(Object& container, ChapterItem& item) {
    Object& mark = container.AddChild("completedMark");
    Kit::Label(mark, "caption", Small(Kit::FadedInk), Line(120, 48), Term("Chapters/Completed"));
    Kit::Picture(mark, "check", "Icons/check", Kit::At(Anchor::Right, {-28, Raised}, {88, 88}));
    item.completedMark = mark;
}

void AddCurrentParts(Object& container, ChapterItem& item) {
    // Covers the whole row, chapterText included, and brings chapterProgressText on the very same
    // line in its place.
    Object& banner = Kit::Surface(container, "banner", "Kit/button_blue").GetObject();
    item.banner = banner;
    item.chapterProgressText = Kit::Label(banner, "chapterProgressText", Small(Kit::PaleGold), Line(26, 40));

    item.targetFill = Kit::Bar(container, "targetFill", Kit::BarColor::Gold, Kit::At(TextLeft, 116, 440, 52));
    // Kit::Bar returns the fill. Its parent is the track, which is what has to be hidden to make
    // the whole bar go.
    item.progressBar = item.targetFill->GetObject().Parent();
    item.targetText = Kit::Label(*item.progressBar, "targetText", Kit::Loud(30), Kit::Inside({12, 0, 12, 4}));

    const Kit::Box buttonPlace = Kit::At(Anchor::Right, {-26, Raised}, {200, 124});
    item.claimButton = Kit::Group(container, "claimButton", buttonPlace);
    item.button = Kit::Button(*item.claimButton, "button", Term("Chapters/Read"), Kit::Confirm, Kit::Inside({}));
    Kit::Pulse(item.button->GetObject());
}

void AddAheadParts(Object& container, ChapterItem& item) {
    Object& target = container.AddChild("target");
    item.target = target;
    Kit::Picture(target, "coin", "Icons/coin", Kit::At(TextLeft, 120, 48, 48));
    // The indent of 58 clears the coin: that ends at 180 + 48 = 228, and the text starts at 238.
    item.infoText = Kit::Label(target, "infoText", Kit::Loud(36, Kit::Gold, TextAlign::Left), Line(118, 50, 58));
    item.locked =
        Kit::Picture(target, "locked", "Icons/lock", Kit::At(Anchor::Right, {-32, Raised}, {80, 80})).GetObject();
}

void BuildChapterItem(Object& root) {
    Object& container = AddContainer(root);
    auto& item = root.Add<ChapterItem>();
    item.container = container;
    item.brown = Kit::Ink;
    item.white = Colors::White;

    item.chapterText = Kit::Label(container, "chapterText", Small(Kit::Ink), Line(26, 40));
    AddCompletedParts(container, item);
    AddCurrentParts(container, item);
    AddAheadParts(container, item);
    // The icon, title and description are added after the banner, so they stay visible on top of
    // it.
    item.icon = Kit::Picture(container, "icon", "", Kit::At(Anchor::Left, {20, Raised}, {148, 148}));
    const TextStyle title = Kit::Plain(42, Kit::Ink, TextAlign::Left);
    item.chapterTitle = Kit::Label(container, "chapterTitle", title, Kit::At(TextLeft, 60, 450, 56));
    // Starts just under the icon. That is 148 high around 244 / 2 - 26 = 96, so it ends at 170,
    // and this line can use nearly the full width from 174 on.
    const Kit::Box bottomLine = Kit::At(Anchor::AlongTop, {0, 174}, {-60, 42});
    item.chapterDesc = Kit::Label(container, "chapterDesc", Small(Kit::Ink), bottomLine);
}

void BuildLockedChapterItem(Object& root) {
    Object& container = AddContainer(root);
    Kit::Picture(container, "locked", "Icons/lock", Kit::At(Anchor::Left, {44, 0}, {100, 100}));
    Kit::Label(container, "caption", Kit::Plain(36, Kit::FadedInk), Line(92, 56), Term("Chapters/Unwritten"));
}

void BuildChapterMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Chapters/Title"), .height = 1520, .width = 1010, .hasFooter = false});
    Kit::Label(popup.body, "hint", Kit::Plain(30, Kit::FadedInk), Kit::Tall(44), Term("Chapters/Hint"));
    Object& rows = Kit::ScrollList(popup.body, "content", Kit::Tall(0), 12);

    auto& view = root.Add<ChapterView>();
    view.unlockedItem = TypeName<ChapterItem>();
    view.lockedItem = LockedChapterItem;
    view.content = rows;
    // The list was made with a height of 0. Stretching its parent, the scroll view, gives it what
    // the hint leaves free in the body.
    view.scrollRect = Kit::Stretch(*rows.Parent()).Get<ScrollView>();
    view.close = Kit::CloseButton(popup.window);

    auto& menu = Kit::AddMenu<ChapterMenu>(root);
    menu.view = view;
    menu.destroyOnClose = true;  // its rows follow every coin
}

}  // namespace

void RegisterChapterList() {
    Templates::Register<ChapterMenu>(BuildChapterMenu);
    Templates::Register<ChapterItem>(BuildChapterItem);
    Templates::Register(LockedChapterItem, BuildLockedChapterItem);
}

}  // namespace Tarnvale::Hollowmere::UI
