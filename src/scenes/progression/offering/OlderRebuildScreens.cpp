/*
 * Builds another set of rebuild screens: a full one in the hall that holds offer, confirmation and
 * warning together, the offer and the confirmation as menus of their own, a notice to wait, and a
 * screen that only plays the king's animation. The offer and confirm layouts are written once and
 * used by both the full screen and the separate menus. Those helpers leave `dialogTop` unset, so
 * each caller has to supply a caption.
 */
#include "game/progression/rebuild/older/RebuildActionMenu.h"
#include "game/progression/rebuild/older/RebuildMenu.h"
#include "game/progression/rebuild/older/RebuildWaitLaterMenu.h"
#include "scenes/progression/offering/Hall.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The view sits on the outer object, which stays active, while only the box inside starts hidden.
// The component can therefore switch its own box on.
DialogCaptionView& AddCaption(Object& parent, std::string name, float y) {
    Object& place = Kit::Group(parent, std::move(name), Kit::At(Anchor::Top, {0, y}, {860, 230}));
    Object& box = Kit::Surface(place, "container", Kit::Surfaces::Card).GetObject();
    box.SetActive(false);

    auto& caption = place.Add<DialogCaptionView>();
    caption.container = box;
    caption.title = Kit::Label(box, "title", Kit::Loud(48, Kit::Gold), Kit::At(Anchor::AlongTop, {0, 18}, {-60, 66}));
    caption.description = Kit::Label(box, "description", Kit::Prose(34), Kit::Inside({30, 84, 30, 30}));
    return caption;
}

DialogCaptionView& AddTopCaption(Object& parent) {
    return AddCaption(parent, "dialogTop", Kit::TopBarHeight + 10);
}

void AddTitle(Object& body, Term title) {
    Kit::Label(body, "title", Kit::Loud(68, Kit::Violet), Kit::Tall(100), std::move(title));
}

Object& AddFigureRow(Object& body, std::string name) {
    Object& inset = Kit::Surface(body, std::move(name), Kit::Surfaces::Inset, Kit::Tall(150)).GetObject();
    return Kit::Row(inset, "figures");
}

// The view is added to `body` itself, next to the rows it describes, so a body can serve only one
// offer.
RebuildOfferView& AddOfferView(Object& body) {
    auto& view = body.Add<RebuildOfferView>();
    Object& now = AddFigureRow(body, "now");
    view.currentHeirloomText =
        AddFigure(now, "currentHeirloomText", Term("Offering/Held"), "Icons/heirloom", Kit::Violet);
    view.bonusPerHeirloomText =
        AddFigure(now, "bonusPerHeirloomText", Term("Offering/Each"), "Icons/plus", Colors::White);
    Object& next = AddFigureRow(body, "next");
    view.totalBonusProfitText =
        AddFigure(next, "totalBonusProfitText", Term("Offering/Bonus"), "Icons/profit", Kit::Gold);
    view.heirloomToReceiveText =
        AddFigure(next, "heirloomToReceiveText", Term("Offering/To Gain"), "Icons/heirloom", Kit::Violet);
    view.confirmButton = Kit::Button(body, "confirmButton", Term("Offering/Make"), Kit::Confirm, Kit::Sized(600, 132));
    return view;
}

// A sheet that is uncovered by a growing mask, over a shade that starts fully transparent. The
// shade is made first so that it lies behind the sheet.
RebuildConfirmView& AddConfirmView(Object& parent) {
    Object& object = Kit::Group(parent, "confirmView");
    auto& view = object.Add<RebuildConfirmView>();
    view.blackBg = Kit::Scrim(object, "blackBg", Kit::Dusk).GetObject();
    view.blackBg->alpha = 0;
    // Two empty markers for the sheet's closed and open places, so the positions can be adjusted
    // here in the layout.
    view.shrinkedPos = Kit::Group(object, "shrinkedPos", Kit::At(Anchor::AlongMiddle, {0, 700}, {}));
    view.expandedPos = Kit::Group(object, "expandedPos", Kit::At(Anchor::AlongMiddle, {0, 170}, {}));
    // With no height and clipping on, the mask hides the whole sheet at first. The sheet keeps its
    // fixed 1064, so a taller mask reveals more of it without stretching it.
    view.mask = Kit::Group(object, "mask", Kit::Tall(0));
    view.mask->clips = true;

    Object& sheet = Kit::Surface(*view.mask, "confirmation", Kit::Surfaces::Frame, Kit::Sized(940, 1064)).GetObject();
    view.showTutorial =
        Kit::RoundButton(sheet, "showTutorial", "Icons/info", Kit::At(Anchor::TopRight, {-40, 40}, {104, 104}));
    // The insets leave 1064 - 44 - 56 = 964. Title, picture, figures and three buttons take 100 +
    // 210 + 150 + 396, and five gaps of 18 add 90, which makes 946. Another row would not fit
    // without a taller sheet.
    Object& body = Kit::Column(sheet, "body", Kit::Inside({66, 44, 66, 56}), 18);
    AddTitle(body, Term("Are you sure ?"));
    Kit::Picture(body, "picture", "Illustrations/heirlooms", Kit::Sized(260, 210));
    Object& gains = AddFigureRow(body, "gains");
    view.newHeirloomText = AddFigure(gains, "newHeirloomText", Term("Offering/To Gain"), "Icons/heirloom", Kit::Violet);
    view.profitIncreaseText = AddFigure(gains, "profitIncreaseText", Term("Offering/Bonus"), "Icons/profit", Kit::Gold);

    constexpr Kit::Box Wide = Kit::Sized(640, 132);
    view.rebuildButton = Kit::Button(body, "rebuildButton", Term("Offering/Afresh"), Kit::Confirm, Wide);
    view.rebuildWithGemButton = Kit::Button(body, "rebuildWithGemButton", Term("Offering/Keep"), Kit::Royal, Wide);
    view.cancelButton = Kit::Button(body, "cancelButton", Term("Close"), Kit::Quiet, Wide);
    return view;
}

void BuildRebuildMenu(Object& root) {
    auto& view = root.Add<RebuildView>();
    BuildHall(root, view);
    // Replaces the offset that BuildHall has just set, so it must stay after that call.
    view.content->position.y = CanvasSize.y;  // the confirmation's shade must leave the screen too
    Object& body = AddHallPanel(*view.content);
    AddTitle(body, Term("Offering/Title"));
    view.offerView = AddOfferView(body);
    view.confirmView = AddConfirmView(*view.content);
    view.confirmView->SetActive(false);
    // The captions hang on the root and not on `content`, so they stay in place while the panel
    // moves.
    view.dialogTop = AddTopCaption(root);
    view.dialogMid = AddCaption(root, "dialogMid", 1100);
    view.dialogTop->GetObject().layer = view.dialogMid->GetObject().layer = HallFront;

    auto& warning = root.Add<RebuildWarningView>();
    warning.continueButton = Kit::BareButton(root, "continueButton");
    // Inactive from the start, so it takes no taps from the panel until the warning needs it.
    warning.continueButton->SetActive(false);
    warning.dialogMid = view.dialogMid;
    // The warning, the offer and the confirmation all write to this one caption, so the last to
    // set it decides what it says.
    warning.dialogTop = view.offerView->dialogTop = view.confirmView->dialogTop = view.dialogTop;
    view.warningView = warning;

    Kit::AddMenu<RebuildMenu>(root, MenuPlacement::Panel).view = view;
}

void BuildRebuildOfferMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Offering/Title"), .height = 700, .hasFooter = false});
    // As a menu of its own the offer has no hall screen to borrow a caption from, so it gets one
    // on its root.
    AddOfferView(popup.body).dialogTop = AddTopCaption(root);
    Kit::AddMenu<RebuildOfferMenu>(root);
}

void BuildRebuildConfirmMenu(Object& root) {
    RebuildConfirmView& view = AddConfirmView(root);
    view.dialogTop = AddTopCaption(root);
    // Cancel is wired here because in this menu it closes the whole menu; the full rebuild screen
    // leaves the button to its view. The subscription ends with the root.
    view.cancelButton->OnClick().Subscribe(root.UntilDestroyed(), RebuildConfirmMenu::Close);
    Kit::AddMenu<RebuildConfirmMenu>(root);
}

void BuildRebuildWaitLaterMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Tooltip/wait_later"), .height = 860});
    Kit::Picture(popup.body, "picture", "Illustrations/hourglass", Kit::Sized(420, 340));
    Kit::Paragraph(popup.body, "message", Term("Tooltip/wait_later_alt"));

    auto& view = root.Add<RebuildWaitLaterView>();
    view.okayButton = Kit::Button(popup.footer, "okayButton", Term("OK"), Kit::Quiet);
    Kit::AddMenu<RebuildWaitLaterMenu>(root).view = view;
}

// Uses the hall and the king without altar, coins or animator, so what plays here is the
// skeleton's animation alone.
void BuildRebuildActionMenu(Object& root) {
    auto& view = root.Add<RebuildActionView>();
    view.image = Kit::Group(root, "image");
    view.skeletonView = AddKingInHall(*view.image).Get<Skeleton>();
    // AddKingInHall sets the king to start in "idle"; clearing that keeps him still until the view
    // plays the animation named below.
    view.skeletonView->startingAnimation.clear();
    view.animation = "rebuild";
    Kit::AddMenu<RebuildActionMenu>(root).view = view;
}

}  // namespace

void RegisterOlderRebuildScreens() {
    Templates::Register<RebuildMenu>(BuildRebuildMenu);
    Templates::Register<RebuildOfferMenu>(BuildRebuildOfferMenu);
    Templates::Register<RebuildConfirmMenu>(BuildRebuildConfirmMenu);
    Templates::Register<RebuildWaitLaterMenu>(BuildRebuildWaitLaterMenu);
    Templates::Register<RebuildActionMenu>(BuildRebuildActionMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
