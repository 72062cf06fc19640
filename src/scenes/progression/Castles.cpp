/*
 * Builds the castle's place on the map and the two popups that go with a new castle. The pictures
 * of the castles lie in one object, and CastleChapterReward holds them next to the levels that
 * bring them, together with the shared unlockCastle variable and the button that opens the
 * castle's menu. CastleView gets the first picture and the confetti. The popups are registered as
 * templates under their menu types.
 */
#include "scenes/progression/Castles.h"

#include "game/progression/castles/CastleChapterReward.h"
#include "game/progression/castles/CastleWorldView.h"
#include "game/progression/castles/NewCastleInfoMenu.h"
#include "game/progression/castles/NewCastleRewardMenu.h"
#include "game/variables/SharedAssets.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The name serves twice, as the name of the child object and as the picture's file under Castle/.
struct Band {
    const char* castle;
    int level;
};

// The first entry must stay the castle of level 0, as BuildCastle gives the front picture to
// CastleView. The table must not be empty either, for the same reason.
constexpr Band Bands[] = {
    {"castle_001", 0}, {"castle_002", 2}, {"castle_003", 5}, {"castle_004", 8}, {"castle_005", 12}};

Object& BuildCastleFunction(Object& castle) {
    Object& function = castle.AddChild("castleFunction");
    Button& button = Kit::BareButton(function, "castleButton", Kit::Inside({60, 100, 60, 0}));
    Object& sign =
        Kit::Surface(Kit::Face(button), "sign", Kit::Surfaces::Plate, Kit::At(Anchor::Bottom, {0, 56}, {320, 88}))
            .GetObject();
    Kit::Label(sign, "label", Kit::Loud(38), Kit::Inside({16, 4, 16, 10}), Term("CastleMenu/Title"));
    function.Add<CastleWorldView>().castleButton = button;
    return function;
}

void BuildNewCastleInfoMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("NewCastle/Title"), .height = 960});
    Kit::Portrait(popup.body, "Characters/king/happy");
    Kit::Paragraph(popup.body, "message", Term("NewCastle/Message"));

    auto& view = root.Add<NewCastleInfoView>();
    view.canvasGroup = popup.window;
    view.nextButton = Kit::Button(popup.footer, "nextButton", Term("NewCastle/Look"), Kit::Confirm);

    Kit::AddMenu<NewCastleInfoMenu>(root).view = view;
}

void BuildNewCastleRewardMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("NewCastle/Title"), .height = 1100});
    Object& prize = Kit::Group(popup.body, "prize", Kit::Sized(360, 360));
    // The rays are 520 wide on a stage of 360. The column sets aside only the 360, so they spill
    // out around the portrait without pushing the text away.
    Kit::Glory(prize, Kit::Sized(520, 520));

    auto& view = root.Add<NewCastleRewardView>();
    view.castlePortrait = Kit::Picture(prize, "castlePortrait", "", Kit::Sized(300, 300));
    view.castleName = Kit::Label(popup.body, "castleName", Kit::Loud(60, Kit::Gold), Kit::Tall(80));
    Object& earned = Kit::Phrase(popup.body, "earned", Kit::Tall(56));
    Kit::Label(earned, "caption", Kit::Plain(38), {}, Term("NewCastle/Earned"));
    view.playerLevel = Kit::Label(earned, "playerLevel", Kit::Plain(38));
    Object& hollow = Kit::Surface(popup.body, "hollow", Kit::Surfaces::Inset, Kit::Tall(130)).GetObject();
    Object& gifts = Kit::Row(hollow, "gifts");
    view.coinReward = Kit::Amount(gifts, "coinReward", "Icons/coin", Kit::Loud(56, Kit::Gold), Kit::Sized(420, 80));
    view.gemReward = Kit::Amount(gifts, "gemReward", "Icons/gem", Kit::Loud(56, Kit::Pink), Kit::Sized(240, 80));
    view.nextButton = Kit::Button(popup.footer, "nextButton", Term("Splendid"), Kit::Confirm);

    Kit::AddMenu<NewCastleRewardMenu>(root).view = view;
}

}  // namespace

CastleView& BuildCastle(Object& castle) {
    auto& bands = castle.Add<CastleChapterReward>();
    for (const Band& band : Bands) {
        // The two lists go together by position. For castle_003 both entries are at index 2, and
        // its level there is 5. Add to or remove from both at once.
        bands.castles.emplace_back(Kit::Picture(castle, band.castle, std::string("Castle/") + band.castle).GetObject());
        bands.levelUnlocked.push_back(band.level);
    }
    bands.unlockCastle = SharedAssets::Get<IntVariable>("unlockCastle");
    // Added after the pictures, so that the button and its sign lie over whichever castle is
    // shown.
    bands.castleFunction = BuildCastleFunction(castle);

    auto& view = castle.Add<CastleView>();
    view.castleRenderer = bands.castles.front()->Get<Image>();
    view.confetti = Kit::Effect(castle, "confetti", Kit::Confetti());
    return view;
}

void RegisterCastlePopups() {
    Templates::Register<NewCastleInfoMenu>(BuildNewCastleInfoMenu);
    Templates::Register<NewCastleRewardMenu>(BuildNewCastleRewardMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
