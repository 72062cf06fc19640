/*
 * Builds the planes that fly over the map and the two menus that go with them, one paying in coins
 * and one in gems. AddPaperPlane gathers a state tracker, three flight paths, two tappable planes
 * and their effects under one root, and hands them to a single Paperplane component. The two menus
 * share one templated builder and differ in their class, title, picture, currency and colour.
 * RegisterPaperPlane files those builders under the menu classes, so it has to run before either
 * menu is made from its template.
 */
#include "game/features/paperplane/Paperplane.h"
#include "game/economy/districts/views/DistrictClaimTextEffect.h"
#include "game/features/paperplane/PaperplaneMenu.h"
#include "scenes/economy/districts/DistrictClaim.h"
#include "scenes/features/SideFeatures.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// Across the map and back, each a little lower; the odd ones fly from right to left.
const std::vector<std::vector<Vec2>> Flights = {
    {{-160, 760}, {260, 600}, {640, 700}, {1240, 520}},
    {{1240, 1160}, {820, 1020}, {420, 1180}, {-160, 1020}},
    {{-160, 480}, {360, 560}, {760, 420}, {1240, 500}},
};
// Flights span 1400 units sideways, between -160 and 1240, so one duration gives them the same
// average pace of about 156 units a second.
constexpr float FlightSeconds = 9;

// Both planes get the same 170 by 130 button, so a new picture changes the look but not the size
// of the tap target.
Tarnvale::Button& AddPlane(Object& parent, std::string name, std::string_view picture) {
    auto& button = Kit::BareButton(parent, std::move(name), Kit::Sized(170, 130));
    Kit::Picture(Kit::Face(button), "picture", picture);
    return button;
}

// MenuClass needs a `view` member that a PaperplaneView can be assigned to, as the last line hands
// the view over.
template <class MenuClass>
void BuildPlaneMenu(Object& root, Term title, std::string_view picture, std::string_view currency, Color color) {
    auto popup = Kit::Popup(root, {.title = std::move(title), .height = 1040});
    Object& stage = Kit::Group(popup.body, "stage", Kit::Tall(300));
    Kit::Glory(stage, Kit::Sized(380, 380));
    Kit::Bob(Kit::Picture(stage, "plane", picture, Kit::Sized(300, 230)).GetObject(), 10);
    Kit::Paragraph(popup.body, "descText", Term("PaperPlane/Note"));

    auto& view = root.Add<PaperplaneView>();
    Object& offers = Kit::Row(popup.body, "offers", Kit::Tall(110), 30);
    view.rewardText = Kit::Amount(offers, "rewardText", currency, Kit::Loud(54, color), Kit::Sized(330, 100));
    view.multipliedRewardText =
        Kit::Amount(offers, "multipliedRewardText", currency, Kit::Loud(54, color), Kit::Sized(330, 100));
    view.claimButton = Kit::Button(popup.footer, "claimButton", Term("PaperPlane/Take"), Kit::Quiet);
    view.claimWithAdsButton = Kit::IconButton(popup.footer, "claimWithAdsButton", "Icons/video", {}, Kit::Confirm);
    // The button is made without a text of its own; its label goes to the view, which can then
    // write the offer on it.
    view.multiplyOfferText = Kit::LabelOf(*view.claimWithAdsButton);
    view.closeButton = Kit::CloseButton(popup.window);
    // Handed over last, when the view's texts and buttons have been filled in.
    Kit::AddMenu<MenuClass>(root).view = view;
}

}  // namespace

void AddPaperPlane(Object& layer) {
    Object& root = Kit::Group(layer, "paperPlane");
    root.takesTaps = true;
    auto& tracker = root.Add<PaperplaneStateTracker>();
    std::vector<Ref<PathFollower>> paths;
    // Object names count from one, so Flights[1], the path from right to left, becomes "flight2".
    for (std::size_t index = 0; index < Flights.size(); ++index) {
        Object& flight = Kit::Group(root, "flight" + std::to_string(index + 1), Kit::At(0, 0, 0, 0));
        auto& path = flight.Add<PathFollower>();
        path.points = Flights[index];
        path.seconds = FlightSeconds;
        path.turnsAlong = true;
        paths.emplace_back(path);
    }
    // Bursts and floating text live in a group that takes no taps, so that they can't catch one
    // meant for a plane.
    Object& effects = Kit::Group(root, "effects");
    effects.takesTaps = false;
    auto& plane = root.Add<Paperplane>();
    plane.stateTracker = tracker;
    plane.paths = paths;
    plane.plane = AddPlane(root, "plane", "Plane/paper");
    plane.goldenPlane = AddPlane(root, "goldenPlane", "Plane/golden");
    plane.coinParticle = Kit::Effect(effects, "coinParticle", Kit::CoinBurst(10), Kit::At(0, 0, 0, 0));
    plane.gemParticle = Kit::Effect(effects, "gemParticle", Kit::Toss("Icons/gem", 8), Kit::At(0, 0, 0, 0));
    plane.textEffect = BuildClaimTextEffect(effects, Kit::At(0, 0, 400, 80));
    plane.planeSfx = "effect_plane";
    plane.canvas = root;
    // The two planes are announced by separate events, but one unlock flag serves both.
    plane.showPaperPlane = SharedAssets::Event("showPaperPlane");
    plane.showGoldenPlane = SharedAssets::Event("showPaperPlaneAds");
    plane.unlockPaperPlane = SharedAssets::Flag("unlockPaperPlane");
}

void RegisterPaperPlane() {
    Templates::Register<PaperplaneMenu>([](Object& root) {
        BuildPlaneMenu<PaperplaneMenu>(root, Term("PaperPlane/Title"), "Plane/paper", "Icons/coin", Kit::Gold);
    });
    Templates::Register<PaperplaneGoldenMenu>([](Object& root) {
        BuildPlaneMenu<PaperplaneGoldenMenu>(root, Term("PaperPlane/GoldenTitle"), "Plane/golden", "Icons/gem",
                                             Kit::Pink);
    });
}

}  // namespace Tarnvale::Hollowmere::UI
