/*
 * Builds the reward calendar for new players and the side button for it. The number of days comes
 * from the game's configuration when the menu is built, and sets both the popup's height and the
 * number of rows. AddCell makes one day with the pictures and colours for its states, and the menu
 * collects the cells in the order of the days.
 */
#include "game/features/calendars/NewPlayerRewardMenu.h"
#include "game/features/calendars/NewPlayerRewardSideView.h"
#include "game/root/Configurations.h"
#include "scenes/features/SideFeatures.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/SideButtons.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr Vec2 CellSize{178, 236};
// Four cells and the gaps of 18 between them take 4 * 178 + 3 * 18 = 766 across, so a fifth would
// need a wider popup or smaller cells.
constexpr int CellsPerRow = 4;

// A page torn from the calendar: the day at its top, the gift in the middle and the amount in its foot.
NewPlayerRewardTemplate& AddCell(Object& row, int day) {
    Object& root = Kit::Group(row, FormatText("day{0}", {day}), Kit::Sized(CellSize.x, CellSize.y));
    auto& cell = root.Add<NewPlayerRewardTemplate>();
    // Larger than the cell of 178 by 236 and added before the page, so that only its rim shows
    // around it.
    cell.glow = Kit::Glory(root, Kit::Sized(260, 260));
    cell.button = Kit::BareButton(root, "button");
    // A cell starts out deaf to taps, and has to be made interactable before its reward can be
    // claimed by one.
    cell.button->interactable.Set(false);
    Object& face = Kit::Face(*cell.button);
    cell.background = Kit::Surface(face, "background", "Calendars/page_done");
    cell.activeBackground = Sprite::Load("Calendars/page");
    cell.inactiveBackground = Sprite::Load("Calendars/page_done");
    cell.claimText = Kit::Label(face, "claimText", Kit::Loud(34), Kit::At(Anchor::Top, {0, 14}, {160, 48}));
    cell.iconImage = Kit::Picture(face, "iconImage", "", Kit::At(Anchor::Center, {0, 4}, {100, 100}));
    cell.detailBackground =
        Kit::Surface(face, "detailBackground", Kit::Surfaces::Rounded, Kit::At(Anchor::Bottom, {0, -14}, {150, 50}));
    cell.activeDetailBackground = Kit::Timber;
    cell.inactiveDetailBackground = Kit::FadedInk.WithAlpha(0.6f);
    cell.rewardName =
        Kit::Label(cell.detailBackground->GetObject(), "rewardName", Kit::Loud(32), Kit::Inside({8, 0, 8, 0}));
    // Finger and check mark are both made visible; which of them suits the day is for the cell's
    // own code to settle.
    cell.buttonImage =
        Kit::Picture(face, "buttonImage", "Icons/finger", Kit::At(Anchor::BottomRight, {10, 20}, {72, 72})).GetObject();
    Kit::Bob(*cell.buttonImage, 8);
    cell.checkmark =
        Kit::Picture(face, "checkmark", "Icons/check", Kit::At(Anchor::Center, {36, 30}, {96, 96})).GetObject();
    cell.activeClaimColor = Colors::White;
    cell.inactiveClaimColor = Kit::Sand;
    return cell;
}

void BuildNewPlayerRewardMenu(Object& root) {
    const std::size_t days = Configurations::GameParameters().newPlayerRewards.rewards.size();
    // Rounds up, so that a last row that is not full still counts: 7 days give (7 + 3) / 4 = 2
    // rows, 8 give 2 and 9 give 3.
    const std::size_t rows = (days + CellsPerRow - 1) / CellsPerRow;
    // A row adds its cell's 236 and 24 for spacing to a base of 300, so two rows make 300 + 2 *
    // 260 = 820.
    auto popup = Kit::Popup(root, {.title = Term("NewPlayerReward/Title"),
                                   .height = 300 + static_cast<float>(rows) * (CellSize.y + 24),
                                   .hasFooter = false});
    auto& menu = Kit::AddMenu<NewPlayerRewardMenu>(root);
    Kit::Label(popup.body, "descText", Kit::Prose(34), Kit::Tall(90), Term("NewPlayerReward/Description"));
    Object* row = nullptr;
    for (std::size_t day = 0; day < days; ++day) {
        // Day 0 passes this test, so the row is set before the first cell needs it. With 7 days
        // the rows hold 4 and 3 cells; a "week" is thus a row of four and not seven days.
        if (day % CellsPerRow == 0)
            row = &Kit::Row(popup.body, FormatText("week{0}", {day / CellsPerRow}), Kit::Tall(CellSize.y), 18);
        menu.rewardSlot.emplace_back(AddCell(*row, static_cast<int>(day) + 1));
    }
    menu.closeButton = Kit::CloseButton(popup.window);
}

}  // namespace

void AddNewPlayerRewardButton(Object& column) {
    const SideButtonParts parts = AddSideButton(column, "newPlayerReward", "Icons/calendar");
    auto& view = column.Add<NewPlayerRewardSideView>();
    view.content = parts.content;
    view.notif = parts.notif;
    view.button = parts.button;
    view.unlockNewPlayerReward = SharedAssets::Flag("unlockNewPlayerReward");
}

void RegisterNewPlayerCalendar() {
    Templates::Register<NewPlayerRewardMenu>(BuildNewPlayerRewardMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
