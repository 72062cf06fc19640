/*
 * Builds the settings popup and registers it as a template. The builder creates one `SettingsView`
 * and passes it through three helpers, for the switches, the account box and the action buttons.
 * Each of them creates its widgets in the popup's body and stores them in the view, along with the
 * sprites that the view needs to show a changed state. The view must therefore exist before the
 * helpers run, and the menu is given it at the end.
 */
#include "game/hud/settings/SettingsMenu.h"
#include "game/services/cloudsave/CloudIdText.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

constexpr Vec2 KnobSize{124, 100};
// Also handed to the view as `moveOffset`, so that the track drawn here and the movement of the
// knob agree.
constexpr float KnobTravel = 58;  // to either side
constexpr float ButtonHeight = 120;

// References to objects that belong to the popup's tree; this only carries them from `AddSwitch`
// to the view.
struct SwitchParts {
    Button& knob;
    Image& icon;
};

// `name` is the stem of the object names: "music" gives the row "music", the picture "musicIcon"
// and the button "musicButton". The picture starts without a sprite, and the caller gives the view
// one for on and one for off.
SwitchParts AddSwitch(Object& body, const std::string& name, Term term) {
    Object& row = Kit::Surface(body, name, Kit::Surfaces::Row, Kit::Tall(136)).GetObject();
    Image& icon = Kit::Picture(row, name + "Icon", "", Kit::At(Anchor::Left, {24, -2}, {92, 92}));
    Kit::Label(row, "label", Kit::Plain(44, Kit::Ink, TextAlign::Left), Kit::Inside({136, 0, 280, 4}), std::move(term));

    // The track is 124 + 2 * 58 = 240 wide. From its centre the knob can move 58 either way, and
    // its edge then meets the end of the track: 62 + 58 = 120, half the width.
    const Vec2 trackSize{KnobSize.x + 2 * KnobTravel, 84};
    Object& track =
        Kit::Surface(row, "track", Kit::Surfaces::Well, Kit::At(Anchor::Right, {-26, -2}, trackSize)).GetObject();
    // The knob hides one label and bares the other. At either end it leaves 116 of the track free,
    // and a label takes 14 + 96 = 110 of that.
    Kit::Label(track, "on", Kit::Loud(38, Kit::Leaf), Kit::At(Anchor::Left, {14, 0}, {96, 60}), Term("Settings/On"));
    Kit::Label(track, "off", Kit::Loud(38, Kit::Sand), Kit::At(Anchor::Right, {-14, 0}, {96, 60}),
               Term("Settings/Off"));

    // It is wider than it looks, so that it covers the whole track from either end.
    Button& knob = Kit::BareButton(track, name + "Button", Kit::Sized(trackSize.x + 2 * KnobTravel, KnobSize.y));
    // What is seen of the button is this face of 124 by 100, while the button itself is 240 + 116
    // = 356 wide. Moved by 58, it still reaches 178 - 58 = 120 from the centre on the far side,
    // just the track's end.
    Kit::Face(knob).Place(Anchor::Center, {}, KnobSize).Add<Image>();
    return {knob, icon};
}

void AddSwitches(Object& body, SettingsView& view) {
    const SwitchParts music = AddSwitch(body, "music", Term("Settings/Music"));
    view.musicButton = music.knob;
    view.musicIcon = music.icon;
    view.musicIconOn = Sprite::Load("Icons/music");
    view.musicIconOff = Sprite::Load("Icons/music_off");

    const SwitchParts sfx = AddSwitch(body, "sfx", Term("Settings/Sounds"));
    view.sfxButton = sfx.knob;
    view.sfxIcon = sfx.icon;
    view.sfxIconOn = Sprite::Load("Icons/sound");
    view.sfxIconOff = Sprite::Load("Icons/sound_off");

    const SwitchParts powerSaving = AddSwitch(body, "powerSaving", Term("Settings/PowerSaving"));
    view.powerSavingButton = powerSaving.knob;
    view.powerSavingIcon = powerSaving.icon;
    view.powerSavingIconOn = Sprite::Load("Icons/battery");
    view.powerSavingIconOff = Sprite::Load("Icons/battery_off");

    view.moveOffset = KnobTravel;
    view.activeButton = Sprite::Load("Kit/button_green");
    view.inactiveButton = Sprite::Load("Kit/button_grey");
}

void AddAccount(Object& body, SettingsView& view) {
    Object& inset = Kit::Surface(body, "account", Kit::Surfaces::Inset, Kit::Tall(340)).GetObject();
    Object& column = Kit::Column(inset, "lines", Kit::Inside({30, 20, 30, 16}), 12);

    auto& hint = Kit::TermLabel(column, "hint", Kit::Prose(36), Kit::Tall(100));
    Button& connect = Kit::IconButton(column, "connectButton", "", Term(), Kit::Confirm, Kit::Sized(560, ButtonHeight));
    // The hint follows the button's state, whatever sets it: a button that cannot be pressed reads
    // as linked. The subscription is tied to the hint because the lambda holds a reference to it.
    connect.interactable.Subscribe(hint.UntilDestroyed(), [&hint](bool canLink) {
        hint.SetTerm(canLink ? "Settings/LinkHint" : "Settings/Linked");
    });
    // The button was made with no icon and an empty term. The view gets its picture and its
    // localized text, through which both can be filled in later.
    view.connectButton = connect;
    view.connectIcon = Kit::Face(connect).Child("icon").Get<Image>();
    view.connectLocalize = Kit::LabelOf(connect).GetObject().Get<LocalizedText>();
    view.googlePlayIcon = Sprite::Load("Icons/cloud");

    // The component sits on a child object of the view, while the label that it writes to stands
    // in the column with the other lines.
    view.GetObject().AddChild("CloudIdText").Add<CloudIdText>().cloudIdText =
        Kit::Label(column, "cloudIdText", Kit::Plain(Kit::SmallestText, Kit::FadedInk), Kit::Tall(40));
}

void AddActions(Object& body, SettingsView& view) {
    Object& upper = Kit::Row(body, "upperActions", Kit::Tall(ButtonHeight));
    view.contactButton = Kit::IconButton(upper, "contactButton", "Icons/mail", Term("Settings/Contact"), Kit::Quiet);
    view.rateUsButton = Kit::IconButton(upper, "rateUsButton", "Icons/star", Term("Settings/Rate"), Kit::Quiet);

    Object& lower = Kit::Row(body, "lowerActions", Kit::Tall(ButtonHeight));
    view.moreGamesButton =
        Kit::IconButton(lower, "moreGamesButton", "Icons/games", Term("MoreGames/Title"), Kit::Quiet);
    view.creditsButton = Kit::IconButton(lower, "creditsButton", "Icons/credits", Term("Credits/Title"), Kit::Quiet);
}

void BuildSettingsMenu(Object& root) {
    // The height is fixed, so a new section has to fit in it. The present ones ask for 3 * 136 +
    // 340 + 2 * 120 = 988 of the 1300, before titles and gaps.
    auto popup = Kit::Popup(root, {.title = Term("Settings/Title"), .height = 1300, .width = 960, .hasFooter = false});

    auto& view = root.Add<SettingsView>();
    AddSwitches(popup.body, view);
    AddAccount(popup.body, view);
    AddActions(popup.body, view);
    view.closeButton = Kit::CloseButton(popup.window);

    Kit::AddMenu<SettingsMenu>(root).view = view;
}

}  // namespace

void RegisterSettingsPopup() {
    Templates::Register<SettingsMenu>(BuildSettingsMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
