/*
 * Builds the menus of the envelope calendar, the row for one of its days, and the side button that
 * opens the way to them. The menus are registered by type and the row by name, because the
 * calendar's view fills its list from a template name. AddCnyButton works directly on a column and
 * ties a burst of sparks to the unlock flag through an activator.
 */
#include "game/features/calendars/AngbaoMenu.h"
#include "game/features/calendars/CnyManager.h"
#include "game/features/calendars/CnyMenu.h"
#include "game/features/calendars/CnySideView.h"
#include "scenes/features/SideFeatures.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/SideButtons.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The gift of 116 sits in the middle of this height with 17 above and below. The title runs from
// 16 to 68 and the description from 74 to 130, so a lower row would cut into the text first.
constexpr float DayHeight = 150;

void BuildCnyIntroMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Cny/Title"), .height = 1000});
    Object& stage = Kit::Group(popup.body, "stage", Kit::Tall(380));
    Kit::Glory(stage, Kit::Sized(420, 420));
    Kit::Bob(Kit::Picture(stage, "envelope", "Calendars/angbao_closed", Kit::Sized(260, 340)).GetObject(), 8);
    Kit::Paragraph(popup.body, "descText", Term("Cny/Intro"));
    Kit::AddMenu<CnyIntroMenu>(root).button = Kit::Button(popup.footer, "button", Term("Cny/Open"), Kit::Confirm);
}

void BuildCnyItem(Object& root) {
    root.Place(Anchor::AlongMiddle, {}, {0, DayHeight});
    auto& cell = root.Add<CnyItemView>();
    cell.container = Kit::Group(root, "container");
    Object& box = *cell.container;
    cell.blueActiveBackground = Kit::Surface(box, "blueActiveBackground", "Kit/button_blue").GetObject();
    cell.background = Kit::Surface(box, "background", Kit::Surfaces::Row);
    cell.lockedBackground = Sprite::Load(Kit::Surfaces::Inset);
    // Both texts start at 150, which is 16 past the gift's right edge at 18 + 116 = 134.
    cell.titleText =
        Kit::Label(box, "titleText", Kit::Loud(40, Kit::Crimson, TextAlign::Left), Kit::At(150, 16, 340, 52));
    cell.descText = Kit::Label(box, "descText", Kit::Plain(32, Kit::Ink, TextAlign::Left), Kit::At(150, 74, 380, 56));
    Object& gift = Kit::Group(box, "gift", Kit::At(Anchor::Left, {18, 0}, {116, 116}));
    cell.icon = Kit::Picture(gift, "icon", "");
    cell.smallIcon = Kit::Picture(gift, "smallIcon", "", Kit::At(Anchor::BottomRight, {10, 10}, {56, 56}));
    cell.adsSkipIcon = Sprite::Load("Icons/ticket");
    cell.timeIcon = Sprite::Load("Icons/hourglass");
    cell.rewardText = Kit::Label(box, "rewardText", Kit::Loud(48, Kit::Gold, TextAlign::Right),
                                 Kit::At(Anchor::Right, {-28, 0}, {150, 64}));
    // Hangs on the root and not in the container, so it is untouched when the container is hidden.
    // It takes the 170 at the right edge, where most of the reward text lies too, and covers that
    // text while it is shown.
    cell.button = Kit::Button(root, "button", Term("Claim"), Kit::Confirm, Kit::At(Anchor::Right, {0, 0}, {170, 108}));
    cell.rewardCompleteLayer = Kit::Surface(box, "rewardCompleteLayer", Kit::Surfaces::Rounded).GetObject();
    // A veil of 45 percent that pales what was added before it. The check mark comes after, and so
    // keeps its full colour; anything that should fade has to be made above this layer.
    cell.rewardCompleteLayer->Get<Image>().color = Kit::Parchment.WithAlpha(0.45f);
    cell.completeIcon =
        Kit::Picture(box, "completeIcon", "Icons/check", Kit::At(Anchor::Right, {-170, 0}, {96, 96})).GetObject();
}

void BuildCnyMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Cny/Title"), .height = 1320, .hasFooter = false});
    auto& view = root.Add<CnyView>();
    view.itemsParent = Kit::ScrollList(popup.body, "itemsParent", Kit::Tall(0), 14);
    // The list asks for no height of its own, so its parent is stretched to take the room in the
    // popup's body.
    Kit::Stretch(*view.itemsParent->Parent());
    // Has to match the name given to BuildCnyItem in RegisterLunarCalendar.
    view.itemViewTemplate = "CnyItem";
    view.closeButton = Kit::CloseButton(popup.window);
    Kit::AddMenu<CnyMenu>(root).view = view;
}

void BuildAngbaoMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Cny/Envelope"), .height = 900, .hasFooter = false});
    auto& view = root.Add<AngbaoView>();
    Object& stage = Kit::Group(popup.body, "stage", Kit::Tall(520));
    Kit::Glory(stage, Kit::Sized(520, 520));
    view.button = Kit::BareButton(stage, "button", Kit::Sized(320, 420));
    Object& face = Kit::Face(*view.button);
    // Closed and opened envelope lie on the same face, and neither is hidden here. Showing one in
    // place of the other is left to the view.
    view.angbaoClosed = Kit::Picture(face, "angbaoClosed", "Calendars/angbao_closed").GetObject();
    Kit::Pulse(*view.angbaoClosed, 1.04f);
    view.angbaoOpened = Kit::Picture(face, "angbaoOpened", "Calendars/angbao_open").GetObject();
    ParticleOptions sparks = Kit::Sparkle();
    // The sparks hang on the opened envelope and play when enabled, so switching that picture on
    // sets them off without a further call.
    sparks.playsWhenEnabled = true;
    Kit::Effect(*view.angbaoOpened, "sparks", sparks);
    Kit::Label(popup.body, "hint", Kit::Prose(36), Kit::Tall(100), Term("Cny/TapToOpen"));
    Kit::AddMenu<AngbaoMenu>(root).view = view;
}

}  // namespace

void AddCnyButton(Object& column) {
    const SideButtonParts parts = AddSideButton(column, "cny", "Calendars/angbao_icon");
    // The view sits on the column and not on the content it shows and hides, so it does not go
    // inactive along with that content.
    auto& view = column.Add<CnySideView>();
    view.content = parts.content;
    view.notif = parts.notif;
    view.button = parts.button;
    view.cnyMayorUnlock = SharedAssets::Flag("cnyMayorUnlock");

    // The season's first look at the calendar is marked with a shower of sparks.
    auto& activator = column.Add<CnyActivator>();
    Particles& sparks = Kit::Effect(parts.button.GetObject(), "sparks", Kit::Sparkle());
    // Subscribed before the flag gets its listener, so no activation can come before the sparks
    // are waiting for it. The subscription ends with the activator.
    activator.onActivated.Subscribe(activator.UntilDestroyed(), [&sparks] { sparks.Play(); });
    SharedAssets::Flag("cnyMayorUnlock").AddListener(activator.UntilDestroyed(), [&activator](bool unlocked) {
        // Needs both the flag and the season. If the flag turns true out of season nothing
        // happens, and this listener asks about the season again only when the flag next reports.
        if (unlocked && CnyManager::IsInSeason()) activator.Activate();
    });
}

void RegisterLunarCalendar() {
    Templates::Register<CnyIntroMenu>(BuildCnyIntroMenu);
    Templates::Register<CnyMenu>(BuildCnyMenu);
    Templates::Register<AngbaoMenu>(BuildAngbaoMenu);
    Templates::Register("CnyItem", BuildCnyItem);
}

}  // namespace Tarnvale::Hollowmere::UI
