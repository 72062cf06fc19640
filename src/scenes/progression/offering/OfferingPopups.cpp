/*
 * Builds the popups around an offering: the choice between starting afresh and paying to keep
 * things, the offer of extra heirlooms for a video, and the reward at the end. They share helpers
 * for the heirloom count and the illustrated stage. Each builder makes the popup frame first,
 * fills a view on the root with the widgets that matter, and then passes that view to its menu.
 */
#include "game/progression/rebuild/offering/OfferingPopupAdsMenu.h"
#include "game/progression/rebuild/offering/OfferingPopupMenu.h"
#include "game/progression/rebuild/offering/RebuildRewardMenu.h"
#include "game/ui/audio/SFXPlayer.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// Shared by both choice cards, so their buttons match in size and sit 24 above the card's lower
// edge.
constexpr Kit::Box ChoiceButton = Kit::At(Anchor::Bottom, {0, -24}, {560, 132});

// The caption takes the top 50 of 170, which leaves 120 for the figure. Only the number's text is
// answered; its parent holds the icon as well.
Text& AddHeirlooms(Object& body, std::string name, Term caption) {
    Object& prize = Kit::Group(body, "prize", Kit::Tall(170));
    Kit::Label(prize, "caption", Kit::Plain(38), Kit::At(Anchor::AlongTop, {}, {0, 50}), std::move(caption));
    return Kit::Amount(prize, std::move(name), "Icons/heirloom", Kit::Loud(96, Kit::Violet),
                       Kit::Inside({0, 50, 0, 0}));
}

void AddPicture(Object& body, std::string_view picture, float height) {
    Object& stage = Kit::Group(body, "stage", Kit::Tall(height));
    // The rays are a square 1.3 times the stage's height, so they reach past it: a height of 420
    // gives 546.
    Kit::Glory(stage, Kit::Sized(height * 1.3f, height * 1.3f));
    Kit::Bob(Kit::Picture(stage, "picture", picture).GetObject(), 8);
    Kit::Effect(stage, "twinkle", Kit::Twinkle({560, height}));
}

// The title ends at 18 + 68 = 86, so whatever a caller adds has to start below that.
Object& AddChoice(Object& body, std::string name, std::string_view surface, Term title, float height) {
    Object& card = Kit::Surface(body, std::move(name), surface, Kit::Tall(height)).GetObject();
    Kit::Label(card, "title", Kit::Loud(50), Kit::At(Anchor::AlongTop, {0, 18}, {-48, 68}), std::move(title));
    return card;
}

// `x` is the list's centre, measured from the middle of the card. At -195 and 195, with a width of
// 370, the two lists run from -380 to -10 and from 10 to 380, which leaves 20 between them.
void AddList(Object& card, std::string name, float x, Term heading, Color color, Term items) {
    Object& list = Kit::Group(card, std::move(name), Kit::At(Anchor::Top, {x, 96}, {370, 262}));
    Kit::Label(list, "heading", Kit::Plain(36, color), Kit::At(Anchor::AlongTop, {}, {0, 50}), std::move(heading));
    Kit::Label(list, "items", Kit::Prose(36, Kit::Ink, TextAlign::Left), Kit::Inside({60, 54, 0, 0}), std::move(items));
}

void BuildOfferingPopupMenu(Object& root) {
    // No footer, because each choice carries its own button inside its card.
    auto popup = Kit::Popup(root, {.title = Term("Offering/Title"), .height = 1330, .width = 960, .hasFooter = false});

    auto& view = root.Add<OfferingPopupView>();
    view.content = popup.window;
    // Found by name among the children that Kit::Popup made, so this has to come after that call
    // and breaks if the kit renames its scrim.
    view.overlay = root.Child("scrim");
    view.closeButton = Kit::CloseButton(popup.window);
    view.nextHeirloomText = AddHeirlooms(popup.body, "nextHeirloomText", Term("Offering/You Will Hold"));

    // The lists end at 96 + 262 = 358 and the button starts at 530 - 24 - 132 = 374. Taller lists
    // need a taller card, and then a taller popup.
    Object& afresh = AddChoice(popup.body, "withReset", Kit::Surfaces::GoldRow, Term("Offering/Afresh"), 530);
    AddList(afresh, "given", -195, Term("Offering/Given"), Kit::Crimson, Term("Offering/Given List"));
    AddList(afresh, "kept", 195, Term("Offering/Kept"), Color::Hex(0x3a8a34), Term("Offering/Kept List"));
    view.confirmOfferingButton =
        Kit::Button(afresh, "confirmOfferingButton", Term("Offering/Confirm"), Kit::Confirm, ChoiceButton);

    Object& keep = AddChoice(popup.body, "withoutReset", Kit::Surfaces::Row, Term("Offering/Keep"), 390);
    Kit::Label(keep, "terms", Kit::Plain(34), Kit::At(Anchor::AlongTop, {0, 92}, {-48, 50}),
               Term("Offering/Keep Terms"));
    // Aligned right and ending at 400, so that it reads as one phrase with the gem count that
    // starts at 416.
    Kit::Label(keep, "purse", Kit::Plain(34, Kit::FadedInk, TextAlign::Right), Kit::At(120, 156, 280, 56),
               Term("Offering/Purse"));
    view.gemsText = Kit::Amount(keep, "gemsText", "Icons/gem", Kit::Loud(42, Kit::Pink), Kit::At(416, 156, 280, 56));
    // Moves the icon and number to the left end of their box, next to the caption; centred, they
    // would drift away from it as the number changes width.
    view.gemsText->GetObject().Parent()->Get<RowLayout>().alignment.x = 0;
    // One call makes the button and the price on it, and the view needs both.
    const auto pay = Kit::PriceButton(keep, "confirmOfferingWithoutResetButton", "priceText", Term("Offering/Pay"),
                                      "Icons/gem", ChoiceButton, Kit::Royal);
    view.confirmOfferingWithoutResetButton = pay.button;
    view.priceText = pay.price;

    Kit::AddMenu<OfferingPopupMenu>(root).view = view;
}

void BuildOfferingPopupAdsMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("OfferingAds/Title"), .height = 1090, .width = 960});
    AddPicture(popup.body, "Illustrations/heirlooms", 340);

    auto& view = root.Add<OfferingPopupAdsView>();
    view.bonusHeirloomText = AddHeirlooms(popup.body, "bonusHeirloomText", Term("OfferingAds/Offer"));
    Kit::Paragraph(popup.body, "terms", Term("OfferingAds/Terms")).SetFontSize(32);
    view.closeButton = Kit::CloseButton(popup.window);
    // Skipping and closing are separate buttons in separate view fields, so the menu can tell them
    // apart.
    view.skipButton = Kit::Button(popup.footer, "skipButton", Term("OfferingAds/Skip"), Kit::Quiet);
    view.adsButton = Kit::IconButton(popup.footer, "adsButton", "Icons/video", Term("OfferingAds/Watch"), Kit::Confirm);

    Kit::AddMenu<OfferingPopupAdsMenu>(root).view = view;
}

void BuildRebuildRewardMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("RebuildReward/Title"), .height = 1170});
    AddPicture(popup.body, "Offering/altar", 420);

    auto& view = root.Add<RebuildRewardView>();
    view.heirloomText = AddHeirlooms(popup.body, "heirloomText", Term("RebuildReward/Heirlooms"));
    // The number's parent pops in, so the icon moves along with it. The delays of 0.3 here and 0.6
    // on the bonus show the heirlooms first and the income second.
    Kit::PopIn(*view.heirloomText->GetObject().Parent(), 0.3f);

    Object& bonus = Kit::Surface(popup.body, "bonus", Kit::Surfaces::GoldRow, Kit::Tall(170)).GetObject();
    Kit::PopIn(bonus, 0.6f);
    Kit::Label(bonus, "caption", Kit::Plain(34), Kit::At(Anchor::AlongTop, {0, 16}, {0, 48}),
               Term("RebuildReward/Bonus"));
    view.totalBonusProfitText = Kit::Amount(bonus, "totalBonusProfitText", "Icons/profit", Kit::Loud(68, Kit::Leaf),
                                            Kit::Inside({20, 64, 20, 20}));
    view.confirmButton = Kit::Button(popup.footer, "confirmButton", Term("RebuildReward/Confirm"), Kit::Confirm);

    ParticleOptions confetti = Kit::Confetti();
    // Makes the confetti start by itself when the popup appears, unlike the hall's coins, which
    // wait for a call to Play. It has to be set before the options are moved into the effect.
    confetti.playsWhenEnabled = true;
    Kit::Effect(root, "confetti", std::move(confetti), Kit::At(Anchor::Center, {0, -300}, {}));
    root.Add<SFXPlayer>().onEnable = "effect_reward";

    Kit::AddMenu<RebuildRewardMenu>(root).view = view;
}

}  // namespace

void RegisterOfferingPopups() {
    Templates::Register<OfferingPopupMenu>(BuildOfferingPopupMenu);
    Templates::Register<OfferingPopupAdsMenu>(BuildOfferingPopupAdsMenu);
    Templates::Register<RebuildRewardMenu>(BuildRebuildRewardMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
