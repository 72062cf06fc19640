/*
 * Builds the milestone page and the two popups with the details behind it. The page is a list with
 * one entry for all districts together and one for each configured district; BuildEntry lays out
 * both kinds, and the callers wire the parts into different views. One popup lists the milestones
 * of a single district with rows made from a template, the other shows a fixed grid with a panel
 * for each district. Icons and texts left empty here are handed to the views, which hold them for
 * later filling.
 */
#include "scenes/economy/milestones/MilestoneScreens.h"

#include "engine/assets/Picture.h"
#include "engine/base/TypeName.h"
#include "engine/ui/GridLayout.h"
#include "game/core/config/GameConstants.h"
#include "game/economy/districts/DistrictConfig.h"
#include "game/economy/milestones/views/AllDistrictMilestoneDetailMenu.h"
#include "game/economy/milestones/views/AllDistrictPanel.h"
#include "game/economy/milestones/views/DistrictMilestoneDetail.h"
#include "game/economy/milestones/views/DistrictMilestoneDetailMenu.h"
#include "game/economy/milestones/views/MilestoneDistrictView.h"
#include "game/root/Configurations.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// Holds references, so it has to be filled when it is created and cannot be pointed at another bar
// later. The widgets belong to the scene, not to this struct.
struct Progress {
    Image& fill;
    Text& text;
};

// The label becomes a sibling of the fill, not its child, so its box is measured from the whole
// bar and not from the part that is filled.
Progress ProgressBar(Object& parent, const std::string& fillName, std::string textName, Kit::Box box) {
    Image& fill = Kit::Bar(parent, fillName, Kit::BarColor::Blue, box);
    return {fill,
            Kit::Label(*fill.GetObject().Parent(), std::move(textName), Kit::Loud(32), Kit::Inside({12, 0, 12, 2}))};
}

// A number on a star.
Text& Rank(Object& parent, std::string name, Kit::Box box) {
    Object& star = Kit::Picture(parent, "rank", "Icons/star", box).GetObject();
    return Kit::Label(star, std::move(name), Kit::Loud(32), Kit::Inside({0, 8, 0, 0}));
}

// What the entries of the page have in common.
struct Entry {
    Button& button;
    Image& icon;
    LocalizedText& name;
    Text& rank;
    Progress progress;
    Text& benefit;
    Text& multiplier;
};

// Background and arrow are created before the parts that are returned. `surface` is the only
// difference in looks between the callers; what the entry shows is set on the returned parts.
Entry BuildEntry(Object& parent, std::string buttonName, const char* surface) {
    Button& button = Kit::BareButton(parent, std::move(buttonName));
    Object& face = Kit::Face(button);
    Kit::Surface(face, "background", surface);
    Kit::Picture(face, "arrow", "Icons/arrow_right", Kit::At(Anchor::Right, {-20, 0}, {52, 52}));
    // The values match the fields of Entry by position. Rank, benefit and multiplier are all Text,
    // so swapping two of them would still compile and show numbers in the wrong place. Braces also
    // fix the evaluation from left to right, so this order is the order of the children too. The
    // bar's width is relative: on a row 860 wide it is 860 - 428 = 432, from 188 to 620, and the
    // texts at the right begin at 634.
    return {
        button,
        Kit::Picture(face, "icon", "", Kit::At(20, 18, 130, 130)),
        Kit::TermLabel(face, "districtName", Kit::Plain(38, Kit::Ink, TextAlign::Left), Kit::At(190, 22, 400, 50)),
        Rank(face, "rankText", Kit::At(100, 82, 80, 80)),
        ProgressBar(face, "progressFill", "progressText", Kit::At(Anchor::AlongTop, {-26, 82}, {-428, 60})),
        Kit::Label(face, "benefitText", Kit::Plain(32, Kit::FadedInk), Kit::At(Anchor::Right, {-76, -38}, {150, 44})),
        Kit::Label(face, "multiplierText", Kit::Loud(56, Kit::Gold), Kit::At(Anchor::Right, {-76, 18}, {150, 76}))};
}

void AddAllDistrictEntry(MilestoneView& view, Object& list) {
    const Entry entry = BuildEntry(Kit::Group(list, GameConstants::AllDistrictsID, Kit::Tall(172)),
                                   "allDistrictPanelButton", Kit::Surfaces::GoldRow);
    // Icon and name are fixed for this entry, so they are set right here. MilestoneView has no
    // field for them, unlike the view of a single district.
    entry.icon.SetSprite(Sprite::Load("Icons/District/district_all"));
    entry.name.SetTerm("DistrictName/district_all");
    view.allDistrictPanelButton = entry.button;
    view.allDistrictLevel = entry.rank;
    view.allDistrictProgressFill = entry.progress.fill;
    view.allDistrictProgressText = entry.progress.text;
    view.allDistrictBenefitText = entry.benefit;
    view.allDistrictMultiplierText = entry.multiplier;
}

MilestoneDistrictView& BuildDistrictEntry(Object& list, const std::string& id) {
    Object& object = Kit::Group(list, id, Kit::Tall(172));
    // The entry is const, but its members are references, so the widgets behind them can still be
    // changed and handed to the view.
    const Entry entry = BuildEntry(object, "openDetailButton", Kit::Surfaces::Row);
    auto& view = object.Add<MilestoneDistrictView>();
    view.openDetailButton = entry.button;
    view.icon = entry.icon;
    view.districtName = entry.name;
    view.districtLevelText = entry.rank;
    view.progressFill = entry.progress.fill;
    view.progressText = entry.progress.text;
    view.districtBenefitText = entry.benefit;
    view.districtMultiplierText = entry.multiplier;
    return view;
}

void BuildDetail(Object& root) {
    root.Place(Anchor::AlongMiddle, {}, {0, 150});
    auto& detail = root.Add<DistrictMilestoneDetail>();
    // The image gets no sprite here. The three loaded below are the choices for a milestone that
    // is reached, current or still to come.
    detail.background = root.Add<Image>();
    detail.reachedBackground = Sprite::Load(Kit::Surfaces::Inset);
    detail.currentBackground = Sprite::Load(Kit::Surfaces::GoldRow);
    detail.nextBackground = Sprite::Load(Kit::Surfaces::Row);
    detail.titleActiveColor = Kit::Ink;
    detail.titleInactiveColor = Kit::FadedInk;
    detail.milestoneLevel = Rank(root, "milestoneLevel", Kit::At(Anchor::Left, {20, -2}, {100, 100}));
    detail.milestoneTitle = Kit::Label(root, "milestoneTitle", Kit::Plain(36, Kit::Ink, TextAlign::Left),
                                       Kit::At(Anchor::Left, {140, 0}, {490, 50}));

    // The row is 150 high, so the insets of 72 above and 18 below leave a bar of 60. The group
    // around it lets the view address fill, frame and text as one object.
    detail.progressBar = Kit::Group(root, "progressBar", Kit::Inside({136, 72, 36, 18}));
    const Progress progress = ProgressBar(*detail.progressBar, "progressFill", "progressText", {});
    detail.progressFill = progress.fill;
    detail.progressText = progress.text;

    // The tick and the next level share this one box, so they would cover each other if both were
    // active.
    const Kit::Box atTheEnd = Kit::At(Anchor::Right, {-28, -2}, {140, 96});
    detail.tickImage = Kit::Picture(root, "tickImage", "Icons/check", atTheEnd).GetObject();
    Object& next = Kit::Column(root, "nextLevel", atTheEnd, 0);
    Kit::Label(next, "caption", Kit::Plain(28, Kit::FadedInk), Kit::Tall(38), Term("Milestone/AtLevel"));
    detail.nextLevelText = Kit::Label(next, "nextLevelText", Kit::Loud(44), Kit::Tall(58));
    detail.nextLevel = next;
}

void BuildDistrictDetailMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Milestone/Title"), .height = 1500, .width = 960, .hasFooter = false});
    auto& menu = Kit::AddMenu<DistrictMilestoneDetailMenu>(root);
    Object& header = Kit::Row(popup.body, "header", Kit::Tall(130));
    menu.icon = Kit::Picture(header, "icon", "", Kit::Sized(130, 130));
    menu.title = Kit::Label(header, "title", Kit::Plain(46, Kit::Ink, TextAlign::Left), Kit::Sized(620, 70));
    // The list asks for no height of its own; stretching its parent gives it what the header
    // leaves. That parent, not the list, carries the ScrollView.
    Object& list = Kit::ScrollList(popup.body, "detailsParent", Kit::Tall(0), 12);
    menu.detailsParent = list;
    menu.scroll = Kit::Stretch(*list.Parent()).Get<ScrollView>();
    // The menu gets the name of the row's type and no finished rows. BuildDetail is registered for
    // that type in RegisterMilestoneScreens, and without it there would be nothing to make the
    // rows from.
    menu.detailTemplate = TypeName<DistrictMilestoneDetail>();
    menu.closeButton = Kit::CloseButton(popup.window);
}

AllDistrictPanel& BuildAllDistrictPanel(Object& grid, const std::string& id) {
    // No place is given, because the grid's layout sets the size. The boxes below are made for its
    // cell of 406 by 144: the tick, the rightmost part, ends at 384.
    Object& object = grid.AddChild(id);
    auto& panel = object.Add<AllDistrictPanel>();
    panel.background = object.Add<Image>();
    panel.reachedBackground = Sprite::Load(Kit::Surfaces::GoldRow);
    panel.notReachedBackground = Sprite::Load(Kit::Surfaces::Row);
    // The id is part of the path, so each configured district needs a picture of that name.
    Kit::Picture(object, "icon", "Icons/District/" + id, Kit::At(16, 16, 108, 108));
    panel.districtName =
        Kit::Label(object, "districtName", Kit::Plain(32, Kit::Ink, TextAlign::Left), Kit::At(138, 20, 250, 44));
    Kit::Label(object, "caption", Kit::Plain(30, Kit::FadedInk, TextAlign::Left), Kit::At(138, 74, 44, 44),
               Term("District/Level"));
    panel.milestoneLevel =
        Kit::Label(object, "milestoneLevel", Kit::Loud(44, Colors::White, TextAlign::Left), Kit::At(180, 64, 136, 58));
    panel.tickImage = Kit::Picture(object, "tickImage", "Icons/check", Kit::At(320, 62, 64, 64)).GetObject();
    return panel;
}

void BuildAllDistrictDetailMenu(Object& root) {
    auto popup = Kit::Popup(
        root, {.title = Term("DistrictName/district_all"), .height = 1300, .width = 960, .hasFooter = false});
    auto& menu = Kit::AddMenu<AllDistrictMilestoneDetailMenu>(root);
    Object& goal = Kit::Phrase(popup.body, "goal", Kit::Tall(70));
    Kit::Label(goal, "caption", Kit::Plain(38), {}, Term("Milestone/AllGoal"));
    menu.allDistrictLevel = Kit::Label(goal, "allDistrictLevel", Kit::Loud(52));
    Object& prize = Kit::Phrase(popup.body, "prize", Kit::Tall(90), 18);
    Kit::Label(prize, "caption", Kit::Plain(38), {}, Term("Milestone/Prize"));
    menu.allDistrictMultiplierText = Kit::Label(prize, "allDistrictMultiplierText", Kit::Loud(68, Kit::Gold));
    const Progress progress =
        ProgressBar(popup.body, "allDistrictProgressFill", "allDistrictProgressText", Kit::Sized(700, 60));
    menu.allDistrictProgressFill = progress.fill;
    menu.allDistrictProgressText = progress.text;

    Object& grid = Kit::Group(popup.body, "panels", Kit::Tall(780));
    auto& layout = grid.Add<GridLayout>();
    // Two columns take 2 * 406 + 14 = 826, and a third would not fit in a window of 960. Five rows
    // take 5 * 144 + 4 * 14 = 776 of the 780 available, so ten districts fill the grid; with more,
    // the cells or the height must change.
    layout.cellSize = {406, 144};
    layout.spacing = {14, 14};
    for (const auto& config : Configurations::GetArray<DistrictConfig>()) {
        menu.panels.emplace_back(BuildAllDistrictPanel(grid, config.Id));
    }
    menu.closeButton = Kit::CloseButton(popup.window);
}

}  // namespace

MilestoneView& BuildMilestonePage(Object& parent, Kit::Box box) {
    Object& page = Kit::Group(parent, "MilestoneView", box);
    auto& view = page.Add<MilestoneView>();
    Object& list = Kit::PanelList(page, "list");
    // Comes before the loop so that the entry for all districts heads the list. The others follow
    // in the order of the configs, and `districtPanels` keeps that same order.
    AddAllDistrictEntry(view, list);
    for (const auto& config : Configurations::GetArray<DistrictConfig>()) {
        view.districtPanels.emplace_back(BuildDistrictEntry(list, config.Id));
    }
    return view;
}

// Builds nothing itself; it ties each type to the function that furnishes a root object for it.
void RegisterMilestoneScreens() {
    Templates::Register<DistrictMilestoneDetail>(BuildDetail);
    Templates::Register<DistrictMilestoneDetailMenu>(BuildDistrictDetailMenu);
    Templates::Register<AllDistrictMilestoneDetailMenu>(BuildAllDistrictDetailMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
