/*
 * Builds the popup that offers a profit boost for watching a video, and registers it. The row of
 * tiers comes from the game configuration, so its length follows the data, while the rest of the
 * layout is fixed. The footer carries a small view of its own, which is nested in the popup's view
 * before the menu receives the whole.
 */
#include "game/progression/videobonus/VideoBonusOfferMenu.h"
#include "game/root/Configurations.h"
#include "game/variables/SharedAssets.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// A hollow with the tier's factor. Answers the golden tile that covers it once the tier is reached.
Object& AddTier(Object& row, std::size_t tier, float multiplier) {
    // The same text goes on the hollow, faded, and on the golden tile, so reaching a tier changes
    // its look and not its wording.
    const std::string factor = FormatText("{0}x", {multiplier});
    Object& slot = Kit::Stretch(Kit::Surface(row, FormatText("tier{0}", {tier}), Kit::Surfaces::Inset).GetObject());
    Kit::Label(slot, "factor", Kit::Plain(44, Kit::FadedInk)).SetText(factor);

    Object& segment = Kit::Surface(slot, "segment", "Kit/button_gold").GetObject();
    Kit::Label(segment, "reached", Kit::Loud(54), Kit::Inside({8, 4, 8, 18})).SetText(factor);
    Kit::PopIn(segment);
    return segment;
}

void AddTiers(VideoBonusOfferView& view, Object& body) {
    Object& row = Kit::Row(body, "tiers", Kit::Sized(700, 112), 16);
    // Read once, while the popup is being built; labels already made do not follow a later change
    // of the configuration.
    const std::vector<float>& multipliers = Configurations::GameParameters().videoBonus.multipliers;
    // Index 0 gets no slot, so a segment's index is one less than its tier. With four multipliers
    // the loop runs for tiers 1, 2 and 3 and fills segments 0, 1 and 2. A list with one entry or
    // none leaves the row empty.
    for (std::size_t tier = 1; tier < multipliers.size(); ++tier) {
        view.segments.emplace_back(AddTier(row, tier, multipliers[tier]));
    }
}

VideoBonusOfferButtonView& AddWatchButton(Object& footer) {
    auto& view = footer.Add<VideoBonusOfferButtonView>();
    view.watchButton = Kit::IconButton(footer, "watchButton", "Icons/video", Term("Boost Profit"), Kit::Confirm);
    // The view takes the LocalizedText, not the plain text, so that the caption can be switched by
    // term.
    view.watchButtonText = Kit::LabelOf(*view.watchButton).GetObject().Get<LocalizedText>();
    view.maximumDurationText =
        Kit::Stretch(Kit::Label(footer, "maximumDurationText", Kit::Loud(56, Kit::Gold), {}, Term("VideoBonus/Maximum"))
                         .GetObject());
    return view;
}

void BuildVideoBonusOfferMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("VideoBonus/Title"), .height = 1080});
    Kit::Picture(popup.body, "picture", "Illustrations/trader", Kit::Sized(420, 340));

    auto& view = root.Add<VideoBonusOfferView>();
    // Both flavours are built up front and kept as whole objects, ready to be swapped by switching
    // them on and off.
    view.inactiveFlavor = Kit::Paragraph(popup.body, "inactiveFlavor", Term("VideoBonus/Inactive")).GetObject();
    view.activeFlavor = Kit::Paragraph(popup.body, "activeFlavor", Term("VideoBonus/Active")).GetObject();
    AddTiers(view, popup.body);
    view.progressBar = Kit::Bar(popup.body, "progressBar", Kit::BarColor::Green, Kit::Sized(700, 60));
    view.timeText = Kit::Label(*view.progressBar->GetObject().Parent(), "timeText", Kit::Loud(34));
    view.buttonView = AddWatchButton(popup.footer);
    view.closeButton = Kit::CloseButton(popup.window);

    auto& menu = Kit::AddMenu<VideoBonusOfferMenu>(root);
    menu.view = view;
    menu.onAdsEvent = SharedAssets::Get<PlumeAssets::AdsEventGameEvent>("onAdsEvent");
}

}  // namespace

void RegisterVideoBonusPopup() {
    Templates::Register<VideoBonusOfferMenu>(BuildVideoBonusOfferMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
