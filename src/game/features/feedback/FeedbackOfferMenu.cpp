/*
 * Runs the feedback dialog from its showing to its closing. OnEnabled resets the rating and the
 * smileys' colours, connects the controls and starts the pop-in; a tapped smiley stores the rating
 * and uncovers the text field, and confirming hands both to FeedbackManager. RegisterInstance has
 * to come before the first OnEnabled, which reads one stored colour for each smiley.
 */
#include "game/features/feedback/FeedbackOfferMenu.h"

#include "engine/tween/Tween.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/features/feedback/FeedbackManager.h"

namespace Tarnvale::Hollowmere::UI {

// The colours are the template's, taken once, so that showing the dialog again does not shade them further.
void FeedbackOfferMenu::RegisterInstance() {
    for (std::size_t index = 0; index < view->smileyButtons.size(); ++index) {
        defaultColor.push_back(SmileyImage(index).color);
    }
}

Image& FeedbackOfferMenu::SmileyImage(std::size_t index) const {
    return *view->smileyButtons[index]->GetObject().FindBelow<Image>();
}

void FeedbackOfferMenu::OnEnabled() {
    view->closeButton->OnClick().Subscribe(UntilDisabled(), [this] { OnCloseClicked(); });
    view->confirmButton->OnClick().Subscribe(UntilDisabled(), [this] { OnConfirmClicked(); });
    view->feedbackInput->OnValueChanged().Subscribe(UntilDisabled(),
                                                    [this](const std::string& text) { OnInputValueChanged(text); });

    rating = 0;
    for (std::size_t index = 0; index < view->smileyButtons.size(); ++index) {
        SmileyImage(index).color = defaultColor[index];
        view->smileyButtons[index]->OnClick().Subscribe(
            UntilDisabled(), [this, index] { OnSmileyClicked(static_cast<int>(index) + 1); });
    }
    // The covered size, kept before a smiley can enlarge the mask. OnDisabled puts it back, so the
    // next showing starts covered again.
    tmpSizeDelta = view->bottomMasking->size;
    ShowBonus();
    Raise(FeedbackAction::Offered);
    AnimateButtons();
    // Brings the confirm button into its disabled look, as nothing has been typed yet.
    OnInputValueChanged("");
}

void FeedbackOfferMenu::OnDisabled() {
    view->bottomMasking->size = tmpSizeDelta;
    view->feedbackInput->SetText("");
}

// Only the first feedback pays it.
void FeedbackOfferMenu::ShowBonus() {
    const double coins = feedbackBonusCoin->Value();
    const bool shown = coins > 0 && !FeedbackManager::Instance().giveFeedback;
    view->bonusLine->SetActive(shown);
    if (shown) view->profitText->SetText(CurrencyUtility::ToAnnotated(coins));
}

void FeedbackOfferMenu::AnimateButtons() {
    const float seconds = view->buttonPopSpeed;
    for (std::size_t index = 0; index < view->smileyButtons.size(); ++index) {
        Object& smiley = view->smileyButtons[index]->GetObject();
        smiley.scale = {};
        // Each smiley starts half a pop after the one before it: at 0.5 seconds the delays are 0,
        // 0.25, 0.5 and so on.
        ScaleTo(smiley, 1, seconds)
            .Eased(Ease::InOutElastic)
            .Delay(seconds * static_cast<float>(index) * 0.5f)
            .Start(UntilDisabled());
    }
}

void FeedbackOfferMenu::OnInputValueChanged(const std::string& text) {
    view->confirmButton->interactable.Set(!text.empty());
    view->backgroundConfirmButton->color = text.empty() ? view->disabledColor : view->enabledColor;
}

void FeedbackOfferMenu::OnSmileyClicked(int indexRating) {
    rating = indexRating;
    Object& mask = *view->bottomMasking;
    // The target height is fixed, so tapping another smiley does not enlarge the mask further.
    ResizeTo(mask, {mask.size.x, view->unmaskHeight}, view->unmaskSpeed).Start(UntilDisabled());
    for (std::size_t index = 0; index < view->smileyButtons.size(); ++index) {
        const bool chosen = static_cast<int>(index) == indexRating - 1;
        // Tints the stored colour and not the one on show, so changing the choice does not shade a
        // smiley twice. A rating of 3 highlights index 2.
        SmileyImage(index).color = defaultColor[index] * (chosen ? view->smileyHighlight : view->smileyNormal);
    }
}

void FeedbackOfferMenu::OnConfirmClicked() {
    // Taken before Close, because OnDisabled empties the field.
    const std::string text = view->feedbackInput->GetText();
    if (text.empty()) return;
    Raise(FeedbackAction::Submitted);
    Close();
    // A rating is optional: 0, for none chosen, is passed on as -1.
    FeedbackManager::Instance().SendFeedback(text, rating > 0 ? rating : -1);
}

void FeedbackOfferMenu::OnCloseClicked() {
    Raise(FeedbackAction::Canceled);
    Close();
}

void FeedbackOfferMenu::Raise(FeedbackAction action) {
    feedbackEvent->Raise(FeedbackEvent{.action = action});
}

}  // namespace Tarnvale::Hollowmere::UI
