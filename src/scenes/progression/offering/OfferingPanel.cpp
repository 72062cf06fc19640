/*
 * Builds the main offering screen: the shared hall with a panel in front that shows what is held,
 * the progress made, and either an offer or advice to wait. BuildHall has to run first, since it
 * creates the `content` that the panel and tooltips are placed in. The helpers store their widgets
 * in the one OfferingView, which goes to the menu at the end. A shared event, listened to for as
 * long as the view lives, can also fade the content in.
 */
#include "game/progression/rebuild/offering/OfferingMenu.h"
#include "scenes/progression/offering/Hall.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

void AddCurrentInfo(OfferingView& view, Object& body) {
    Object& box = Kit::Surface(body, "currentInfoBox", Kit::Surfaces::Inset, Kit::Tall(128)).GetObject();
    Object& row = Kit::Row(box, "figures", Kit::Inside({12, 0, 12, 0}), 0);
    view.currentInfoBox = box;
    view.currentHeirloom = AddFigure(row, "currentHeirloom", Term("Offering/Held"), "Icons/heirloom", Kit::Violet);
    view.bonusIncomePerHeirloom =
        AddFigure(row, "bonusIncomePerHeirloom", Term("Offering/Each"), "Icons/plus", Colors::White);
    view.currentIncomeBonus = AddFigure(row, "currentIncomeBonus", Term("Offering/Bonus"), "Icons/profit", Kit::Gold);
}

void AddProgress(OfferingView& view, Object& body) {
    Object& progress = Kit::Group(body, "progress", Kit::Tall(106));
    Kit::Label(progress, "caption", Kit::Plain(30, Kit::FadedInk), Kit::At(Anchor::AlongTop, {}, {0, 40}),
               Term("Offering/Progress"));
    // One box serves the bar and the amount, so the text lies over the fill. Caption and bar take
    // 40 + 62 of the 106 units, which leaves a gap of 4.
    const Kit::Box bar = Kit::At(Anchor::AlongBottom, {}, {0, 62});
    view.progressFill = Kit::Bar(progress, "progressFill", Kit::BarColor::Gold, bar);
    view.progressText = Kit::Amount(progress, "progressText", "Icons/coin", Kit::Loud(36), bar);
}

// The two texts of one row, so that AddOffer can put them into differently named view fields.
struct Change {
    Text& before;
    Text& after;
};

// A row laid out at fixed positions: caption from 102 to 322, old value from 326 to 542, arrow
// from 556 to 608, new value from 624 to 910. The old value is aligned right and the new one left,
// so both stay close to the arrow whatever their length.
Change AddChange(Object& panel, const std::string& name, Term caption, std::string_view icon, Color color) {
    Object& row = Kit::Group(panel, name + "Change", Kit::Tall(68));
    Kit::Picture(row, "icon", icon, Kit::At(30, 4, 60, 60));
    Kit::Label(row, "caption", Kit::Plain(34, Kit::Ink, TextAlign::Left), Kit::At(102, 0, 220, 68), std::move(caption));
    Kit::Picture(row, "arrow", "Icons/arrow_right", Kit::At(556, 8, 52, 52));
    return {Kit::Label(row, name + "Before", Kit::Plain(38, Kit::FadedInk, TextAlign::Right), Kit::At(326, 0, 216, 68)),
            Kit::Label(row, name + "After", Kit::Loud(54, color, TextAlign::Left), Kit::At(624, 0, 286, 68))};
}

void AddOffer(OfferingView& view, Object& place) {
    Object& backing = Kit::Surface(place, "canOfferingPanel", Kit::Surfaces::GoldRow).GetObject();
    Object& panel = Kit::Column(backing, "lines", Kit::Inside({0, 12, 0, 16}), 8);
    // The view gets the backing and not the column inside it, so hiding the offer hides its golden
    // surface as well.
    view.canOfferingPanel = backing;

    const Change heirlooms = AddChange(panel, "heirloom", Term("Offering/Heirlooms"), "Icons/heirloom", Kit::Violet);
    view.heirloomBefore = heirlooms.before;
    view.heirloomAfter = heirlooms.after;
    const Change income = AddChange(panel, "income", Term("Offering/Bonus"), "Icons/profit", Kit::Leaf);
    view.incomeBefore = income.before;
    view.incomeAfter = income.after;

    Kit::Label(panel, "terms", Kit::Plain(30), Kit::Sized(880, 60), Term("Offering/Terms"));
    Object& stand = Kit::Group(panel, "stand", Kit::Sized(600, 124));
    // The stand pulses and carries the button with it, which leaves the button's own scale alone.
    Kit::Pulse(stand, 1.03f);
    view.offeringButton =
        Kit::IconButton(stand, "offeringButton", "Icons/heirloom", Term("Offering/Make"), Kit::Confirm);
}

// The quill ends at 6 + 280 = 286, so title and text begin at 290. Widen the picture and both must
// move.
Object& AddAdvice(Object& place) {
    Object& panel = Kit::Surface(place, "cannotOfferingPanel", Kit::Surfaces::Row).GetObject();
    Kit::Picture(panel, "quill", "Characters/quill/dry", Kit::At(Anchor::BottomLeft, {6, -12}, {280, 320}));
    Kit::Label(panel, "title", Kit::Loud(46, Kit::Gold, TextAlign::Left), Kit::At(290, 20, 620, 64),
               Term("Offering/Not Yet"));
    Kit::Label(panel, "advice", Kit::Prose(33, Kit::Ink, TextAlign::Left), Kit::Inside({290, 88, 28, 28}),
               Term("Offering/Advice"));
    return panel;
}

// A bubble that points down at the height `tipY` of the screen.
Object& AddTooltip(Object& content, std::string name, Term term, float tipY) {
    // The bubble's top is `tipY` less its height and 20 more for the tail: a tip at 1020 puts the
    // body from 830 to 1000. The parent is `content`, so this matches the screen only once
    // `content` is at rest.
    constexpr Vec2 Size{820, 170};
    Object& bubble = Kit::Bubble(content, std::move(name), Kit::At(Anchor::Top, {0, tipY - Size.y - 20}, Size));
    Kit::Label(bubble, "text", Kit::Prose(36), Kit::Inside({30, 16, 30, 26}), std::move(term));
    Kit::PopIn(bubble);
    // Hidden from the start; the pop-in is already attached for when the tooltip is switched on.
    bubble.SetActive(false);
    return bubble;
}

void BuildOfferingMenu(Object& root) {
    auto& view = root.Add<OfferingView>();
    BuildHall(root, view);

    Object& body = AddHallPanel(*view.content);
    AddCurrentInfo(view, body);
    AddProgress(view, body);
    // No height of its own, but stretched, so it takes what the rows above leave of the column.
    Object& verdict = Kit::Stretch(Kit::Group(body, "verdict", Kit::Tall(0)));
    AddOffer(view, verdict);
    // Offer and advice fill the same place, so showing one means hiding the other.
    view.cannotOfferingPanel = AddAdvice(verdict);
    view.tooltip1 = AddTooltip(*view.content, "tooltip1", Term("Offering/Tooltip Held"), 1020);
    view.tooltip2 = AddTooltip(*view.content, "tooltip2", Term("Offering/Tooltip Gain"), 1282);

    // The event is found by name and may fire while this menu is not running, hence the check.
    // Tying the listener to the view's lifetime keeps the captured reference from outliving the
    // view.
    SharedAssets::Event("onFadeInRebuildContent").AddListener(view.UntilDestroyed(), [&view] {
        if (view.IsRunning()) view.FadeInContent(0);
    });
    Kit::AddMenu<OfferingMenu>(root, MenuPlacement::Panel).view = view;
}

}  // namespace

void RegisterOfferingPanel() {
    Templates::Register<OfferingMenu>(BuildOfferingMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
