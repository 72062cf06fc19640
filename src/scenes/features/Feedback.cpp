/*
 * Builds the dialog that asks for a rating and a few words, and the side button that leads to it.
 * The dialog stacks question, smileys, bonus line and text area in one column, each part made by a
 * helper that also sets its fields in the shared view. The text area starts shut behind a mask
 * without height, with an invitation in its place, and the view gets the height and speed for
 * opening it. The menu receives the finished view, an event and the bonus variable, the last two
 * looked up by name.
 */
#include "game/features/feedback/FeedbackOfferMenu.h"
#include "game/features/feedback/FeedbackToastView.h"
#include "scenes/features/SideFeatures.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/SideButtons.h"
#include "server/Protocol.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The server takes no rating that a smiley cannot send.
constexpr int Smileys = Server::FEEDBACK_SMILEYS;
constexpr float MaskedHeight = 0;
constexpr float TextBoxHeight = 780;

void AddSmileys(Object& body, FeedbackOfferView& view) {
    Object& row = Kit::Row(body, "smileyButtons", Kit::Tall(150), 16);
    // Faces count from 1, as their pictures do, while the view's list counts from 0: smiley_3 is
    // smileyButtons[2].
    for (int face = 1; face <= Smileys; ++face) {
        auto& button = Kit::BareButton(row, FormatText("smiley{0}", {face}), Kit::Sized(140, 140));
        Kit::Picture(Kit::Face(button), "face", FormatText("Feedback/smiley_{0}", {face}));
        view.smileyButtons.emplace_back(button);
    }
    view.smileyNormal = Color{0.55f, 0.5f, 0.45f, 0.8f};
    view.smileyHighlight = Colors::White;
    view.buttonPopSpeed = 0.5f;
}

void AddBonusLine(Object& body, FeedbackOfferView& view) {
    Object& line = Kit::Phrase(body, "bonusLine", Kit::Tall(64), 14);
    Kit::Label(line, "caption", Kit::Plain(36), {}, Term("Feedback/Bonus"));
    view.profitText = Kit::Amount(line, "profitText", "Icons/coin", Kit::Loud(42, Kit::Gold));
    view.bonusLine = line;
}

// What waits where the text area will open, and is covered by it.
void AddInvitation(Object& body) {
    Object& invitation = Kit::Column(body, "invitation", Kit::At(Anchor::AlongBottom, {}, {0, TextBoxHeight}), 16);
    // Keeps the invitation out of the column's reckoning, so it stays at the bottom edge.
    // Otherwise it would take 780 of height and push the other parts about.
    invitation.Add<LayoutElement>().ignored = true;
    Kit::Portrait(invitation, "Characters/quill/pleased", 0.8f);
    Kit::Label(invitation, "hint", Kit::Prose(38, Kit::FadedInk), Kit::Sized(720, 110), Term("Feedback/Hint"));
}

void AddTextArea(Object& body, FeedbackOfferView& view) {
    // With height 0 and clipping on, nothing of the text field shows, though it already has its
    // full size inside.
    Object& mask = Kit::Group(body, "bottomMasking", Kit::Tall(MaskedHeight));
    mask.clips = true;
    view.bottomMasking = mask;
    // The field starts 10 below the mask's top and is 780 high, so an opening of 800 leaves 10
    // above and below. Question, smileys and bonus line add 100 + 150 + 64, which makes 1114
    // before spacing; a taller text box has to be weighed against the popup's height.
    view.unmaskHeight = TextBoxHeight + 20;
    view.unmaskSpeed = 0.4f;
    view.feedbackInput = Kit::TextField(mask, "feedbackInput", Kit::At(Anchor::AlongTop, {0, 10}, {-40, TextBoxHeight}),
                                        Term("Feedback/Placeholder"), 1000);
}

void BuildFeedbackOfferMenu(Object& root) {
    auto popup = Kit::Popup(root, {.title = Term("Feedback/Title"), .height = 1500, .width = 1000});
    auto& view = root.Add<FeedbackOfferView>();
    // From the top, so that the text area opens into the room below.
    popup.body.Get<ColumnLayout>().alignment.y = 0;
    // Added before the text area, so that the area, coming later, is drawn over it.
    AddInvitation(popup.body);
    Kit::Label(popup.body, "question", Kit::Prose(38), Kit::Tall(100), Term("Feedback/Question"));
    AddSmileys(popup.body, view);
    AddBonusLine(popup.body, view);
    AddTextArea(popup.body, view);

    view.closeButton = Kit::CloseButton(popup.window);
    view.confirmButton = Kit::Button(popup.footer, "confirmButton", Term("Feedback/Send"), Kit::Confirm);
    view.backgroundConfirmButton = Kit::Face(*view.confirmButton).Get<Image>();

    auto& menu = Kit::AddMenu<FeedbackOfferMenu>(root);
    menu.view = view;
    menu.feedbackEvent = SharedAssets::Get<PlumeAssets::FeedbackEventGameEvent>("onFeedbackEvent");
    menu.feedbackBonusCoin = SharedAssets::Get<DoubleVariable>("feedbackBonusCoin");
}

}  // namespace

FeedbackToastView& AddFeedbackToast(Object& column) {
    const SideButtonParts parts = AddSideButton(column, "feedbackToast", "Icons/feedback");
    auto& toast = parts.content.Add<FeedbackToastView>();
    toast.content = parts.content;
    toast.button = parts.button;
    Kit::Bob(Kit::Face(parts.button).Child("icon"), 6);
    // The timer's plate serves as a caption here: it is switched on and its text comes from a
    // term, not from a clock.
    parts.timer.SetActive(true);
    parts.timerText.GetObject().Add<LocalizedText>("Feedback/Toast");
    return toast;
}

void RegisterFeedbackDialog() {
    Templates::Register<FeedbackOfferMenu>(BuildFeedbackOfferMenu);
}

}  // namespace Tarnvale::Hollowmere::UI
