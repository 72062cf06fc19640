/*
 * Lays out the achievement page of the profile and the row in which one achievement is drawn. The
 * page knows its rows only by the type name it stores in itemView, so page and row meet through
 * the template registered for AchievementItemView and not through a call. Both builders add their
 * view component and then fill its fields with the widgets they create.
 */
#include "game/progression/achievements/AchievementView.h"
#include "game/ui/effects/ButtonExtension.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"
#include "scenes/progression/profile/ProfilePages.h"

namespace Tarnvale::Hollowmere::UI {

namespace {

// The offsets inside a row are picked to fit this height: the reward takes 18 to 78 and the claim
// button 82 to 182, which leaves 22 of the 204 free below.
constexpr float RowHeight = 204;
// Height of the strip above the list. The list's top inset is derived from it, 104 + 12 = 116, so
// the list moves down when the strip grows.
constexpr float BalanceHeight = 104;

Button& AddClaimButton(Object& parent, std::string name, Term term, Kit::Box box) {
    Button& button = Kit::Button(parent, std::move(name), std::move(term), Kit::Confirm, box);
    button.GetObject().Get<ButtonExtension>().clickedSfxName = "effect_gem";
    return button;
}

// The finished trophy takes the same right-hand strip as the reward and the claim button. Nothing
// is hidden here, so choosing between them is left to the holder of the view's pointers.
void AddPrize(AchievementItemView& view, Object& row) {
    view.reward = Kit::Group(row, "reward", Kit::At(Anchor::TopRight, {-24, 18}, {210, 60}));
    view.rewardText = Kit::Amount(*view.reward, "rewardText", "Icons/gem", Kit::Loud(44, Kit::Pink));
    view.claimButton = AddClaimButton(row, "claimButton", Term("Achievements/Claim"),
                                      Kit::At(Anchor::TopRight, {-24, 82}, {210, 100}));

    view.completed = Kit::Group(row, "completed", Kit::At(Anchor::Right, {-24, -2}, {210, 160}));
    Kit::PopIn(
        Kit::Picture(*view.completed, "trophy", "Icons/trophy", Kit::At(Anchor::Top, {}, {112, 112})).GetObject());
    Kit::Label(*view.completed, "caption", Kit::Loud(36, Kit::Gold), Kit::At(Anchor::AlongBottom, {}, {0, 50}),
               Term("Achievements/Finished"));
}

}  // namespace

void BuildAchievementRow(Object& root) {
    root.Place(Anchor::AlongMiddle, {}, {0, RowHeight});
    Kit::Surface(root, "background", Kit::Surfaces::Row);

    auto& view = root.Add<AchievementItemView>();
    view.icon = Kit::Picture(root, "icon", "", Kit::At(Anchor::Left, {22, -2}, {148, 148}));
    view.titleText =
        Kit::Label(root, "titleText", Kit::Plain(38, Kit::Ink, TextAlign::Left), Kit::At(190, 18, 510, 58));
    view.descriptionText =
        Kit::Label(root, "descriptionText", Kit::Plain(30, Kit::FadedInk, TextAlign::Left), Kit::At(190, 78, 510, 44));
    view.progressFill = Kit::Bar(root, "progressFill", Kit::BarColor::Blue, Kit::At(188, 128, 500, 50));
    // Hangs on the parent of the fill and not on the fill itself, so the text is laid out against
    // the whole bar however little of it is filled.
    view.progressText = Kit::Label(*view.progressFill->GetObject().Parent(), "progressText", Kit::Loud(30));
    AddPrize(view, root);
}

Object& BuildAchievementPage(Object& parent, Kit::Box box) {
    Object& page = Kit::Group(parent, "achievementView", box);
    auto& view = page.Add<AchievementView>();
    view.itemView = TypeName<AchievementItemView>();
    view.parent = Kit::PanelList(page, "list", Kit::Inside({0, BalanceHeight + 12, 0, 0}), 12);
    // PanelList answers the object that takes the rows; the ScrollView sits on that object's
    // parent.
    view.scrollRect = view.parent->Parent()->Get<ScrollView>();

    Object& well = Kit::Surface(page, "gems", Kit::Surfaces::Well, Kit::At(4, 10, 320, 84)).GetObject();
    view.gemText = Kit::Amount(well, "gemText", "Icons/gem", Kit::Loud(46, Kit::Pink), Kit::Inside({20, 0, 20, 0}));
    view.quickClaimButton = AddClaimButton(page, "quickClaimButton", Term("Achievements/Claim All"),
                                           Kit::At(Anchor::TopRight, {-4, 0}, {360, BalanceHeight}));
    view.particle = Kit::Effect(page, "particle", Kit::Toss("Icons/gem", 7), Kit::Sized(0, 0));
    return page;
}

}  // namespace Tarnvale::Hollowmere::UI
