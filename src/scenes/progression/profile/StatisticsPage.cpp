/*
 * Builds the records page: a tall golden row with chapter and play time, followed by six rows that
 * each pair a caption with one figure. Captions and icons are fixed here, while the labels for the
 * figures are made without a text and handed to ProfileView. Rows enter the scrolling list in the
 * order of the calls, so moving a call moves its row.
 */
#include "game/progression/profile/ProfileView.h"
#include "scenes/kit/Kit.h"
#include "scenes/progression/profile/ProfilePages.h"

namespace Tarnvale::Hollowmere::UI {

namespace {

// The side insets of 180 keep both texts clear of the pictures: the book ends at 40 + 128 = 168
// from the left, the hourglass at 40 + 116 = 156 from the right. In height the chapter takes 20 to
// 100 of the 176 and the play time 102 to 150.
void AddReign(ProfileView& view, Object& list) {
    Object& row = Kit::Surface(list, "reign", Kit::Surfaces::GoldRow, Kit::Tall(176)).GetObject();
    Kit::Picture(row, "book", "Icons/book", Kit::At(Anchor::Left, {40, -2}, {128, 128}));
    Kit::Picture(row, "hourglass", "Icons/hourglass", Kit::At(Anchor::Right, {-40, -2}, {116, 116}));
    view.chapterText = Kit::Label(row, "chapterText", Kit::Loud(60), Kit::Inside({180, 20, 180, 76}));
    view.playtimeText = Kit::Label(row, "playtimeText", Kit::Plain(34), Kit::Inside({180, 102, 180, 26}));
}

// Answers the label inside the well, which is the only part that changes later. `name` goes to
// that label, and with "Row" behind it to the row, as in "sessionIncomeTextRow".
Text& AddFigure(Object& list, const std::string& name, std::string_view icon, Term caption, Color color) {
    Object& row = Kit::Surface(list, name + "Row", Kit::Surfaces::Row, Kit::Tall(124)).GetObject();
    Kit::Picture(row, "icon", icon, Kit::At(Anchor::Left, {26, -2}, {88, 88}));
    // The right inset of 350 leaves room for the well, which takes 24 + 310 = 334 from that edge,
    // so a long caption stops 16 short of it.
    Kit::Label(row, "caption", Kit::Plain(36, Kit::Ink, TextAlign::Left), Kit::Inside({136, 8, 350, 14}),
               std::move(caption));
    Object& well =
        Kit::Surface(row, "well", Kit::Surfaces::Well, Kit::At(Anchor::Right, {-24, -2}, {310, 76})).GetObject();
    return Kit::Label(well, name, Kit::Loud(42, color), Kit::Inside({20, 4, 20, 8}));
}

}  // namespace

Object& BuildStatisticsPage(Object& parent, Kit::Box box) {
    Object& page = Kit::Group(parent, "profileView", box);
    Object& list = Kit::PanelList(page, "list", {}, 12);
    auto& view = page.Add<ProfileView>();
    // The ScrollView is on the list's parent, because the list itself is only the content that
    // moves.
    view.scrollRect = list.Parent()->Get<ScrollView>();

    AddReign(view, list);
    view.sessionIncomeText =
        AddFigure(list, "sessionIncomeText", "Icons/coin", Term("Profile/Session Income"), Kit::Gold);
    view.lifetimeIncomeText =
        AddFigure(list, "lifetimeIncomeText", "Icons/coins", Term("Profile/Lifetime Income"), Kit::Gold);
    view.districtUpgradesText =
        AddFigure(list, "districtUpgradesText", "Icons/level_up", Term("Profile/District Levels"), Kit::Leaf);
    view.districtMilestonesText =
        AddFigure(list, "districtMilestonesText", "Icons/flag", Term("Profile/Milestones Reached"), Kit::Leaf);
    view.offeringPerformedText =
        AddFigure(list, "offeringPerformedText", "Icons/crown", Term("Profile/Offerings"), Kit::Violet);
    view.heirloomSpentText =
        AddFigure(list, "heirloomSpentText", "Icons/heirloom", Term("Profile/Heirlooms Spent"), Kit::Violet);
    return page;
}

}  // namespace Tarnvale::Hollowmere::UI
