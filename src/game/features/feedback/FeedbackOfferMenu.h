#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/ui/menus/Menu.h"
#include "game/variables/SharedAssets.h"
#include "game/variables/types/PayloadEvents.h"

namespace Tarnvale::Hollowmere::UI {

class FeedbackOfferView : public Component {
public:
    Link<Text> profitText;
    Link<Object> bonusLine;  // holds `profitText`, and is hidden when there is no bonus to pay
    Link<Button> closeButton;
    Link<Button> confirmButton;
    Link<Image> backgroundConfirmButton;
    Color enabledColor = Colors::White;
    Color disabledColor = Colors::White;
    std::vector<Ref<Button>> smileyButtons;  // left to right, from the worst rating to the best
    Color smileyNormal = Colors::White;
    Color smileyHighlight = Colors::White;
    Link<TextField> feedbackInput;
    Link<Object> bottomMasking;  // clips the text field until a rating is chosen
    float unmaskHeight = 650;
    float unmaskSpeed = 1;
    float buttonPopSpeed = 0.5f;
};

// Asks the player how they like the game, with a rating and a few words.
class FeedbackOfferMenu : public Menu<FeedbackOfferMenu> {
public:
    Link<FeedbackOfferView> view;
    Link<PlumeAssets::FeedbackEventGameEvent> feedbackEvent;
    Link<DoubleVariable> feedbackBonusCoin;
    Vec2 tmpSizeDelta;
    std::vector<Color> defaultColor;
    int rating = 0;  // 1 is the first smiley; 0 while none is chosen

    void OnSmileyClicked(int indexRating);
    void OnInputValueChanged(const std::string& text);
    void OnConfirmClicked();
    void OnCloseClicked();
    void AnimateButtons();

    void OnBackPressed() override { OnCloseClicked(); }

private:
    void RegisterInstance() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Raise(FeedbackAction action);
    Image& SmileyImage(std::size_t index) const;
    void ShowBonus();
};

}  // namespace Tarnvale::Hollowmere::UI
