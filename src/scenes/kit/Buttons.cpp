/*
 * Builds the kit's buttons in layers. BareButton makes the clickable object with a child named
 * "face", BlankButton gives that face a coloured picture, and the others add texts and icons on
 * top. What can be seen belongs on the face, since that is what the tween moves. Face and LabelOf
 * find their objects by the names "face" and "label", so those names must not change on one side
 * only.
 */
#include "scenes/kit/Buttons.h"

#include <algorithm>

#include "game/ui/effects/ButtonExtension.h"
#include "game/ui/effects/ButtonTween.h"
#include "scenes/kit/Lists.h"
#include "scenes/kit/Pictures.h"
#include "scenes/kit/Refusals.h"

namespace Tarnvale::Hollowmere::Kit {
namespace {

constexpr float LabelSize = 46;
// The deeper bottom margin lifts the text off the button's lower edge: the box is 6 + 20 = 26
// shorter than the face and its centre lies 7 higher.
constexpr Box AboveTheLip = Inside({18, 6, 18, 20});

}  // namespace

Tarnvale::Button& BareButton(Object& parent, std::string name, Box box) {
    Object& object = Group(parent, std::move(name), box);
    // Only a button without a size, directly inside a row, is stretched to share the width. One
    // with a size keeps it.
    const bool sharesARow = parent.Find<RowLayout>() && box.size == Vec2{};
    if (sharesARow) Stretch(object);

    auto& button = object.Add<Tarnvale::Button>();
    object.Add<UI::ButtonExtension>();
    object.Add<UI::ButtonTween>().targetRect = object.AddChild("face");
    return button;
}

Object& Face(const Tarnvale::Button& button) {
    return button.GetObject().Child("face");
}

Tarnvale::Button& BlankButton(Object& parent, std::string name, ButtonColor color, Box box) {
    // Indexed by ButtonColor, so the order must follow the enum: Confirm is 0 and green, Golden is
    // 3 and gold. A new colour needs an entry at the same place in both.
    constexpr const char* Pictures[] = {"Kit/button_green", "Kit/button_blue", "Kit/button_red", "Kit/button_gold",
                                        "Kit/button_violet"};
    auto& button = BareButton(parent, std::move(name), box);
    auto& image = Face(button).Add<Image>();
    image.hides = ButtonParts;
    // The callback holds the image by reference, so the subscription is bound to the image's
    // lifetime and cannot outlive it.
    button.interactable.Subscribe(image.UntilDestroyed(), [&image, picture = Pictures[color]](bool canPress) {
        image.SetSprite(Sprite::Load(canPress ? picture : "Kit/button_grey"));
    });
    ShakeWhenRefused(button);
    return button;
}

Tarnvale::Button& Button(Object& parent, std::string name, Term term, ButtonColor color, Box box) {
    auto& button = BlankButton(parent, std::move(name), color, box);
    Label(Face(button), "label", Loud(LabelSize), AboveTheLip, std::move(term));
    return button;
}

Tarnvale::Button& IconButton(Object& parent, std::string name, std::string_view icon, Term term, ButtonColor color,
                             Box box) {
    auto& button = BlankButton(parent, std::move(name), color, box);
    Text& label = Amount(Face(button), "label", icon, Loud(LabelSize), AboveTheLip);
    // Amount takes no term, so the translation is added beside its text afterwards. The text is
    // named "label" to let LabelOf find it here as well.
    label.GetObject().Add<LocalizedText>(term.name);
    return button;
}

Text& LabelOf(const Tarnvale::Button& button) {
    return Face(button).Child("label").Get<Text>();
}

PriceButtonParts PriceButton(Object& parent, std::string name, std::string priceName, Term caption,
                             std::string_view icon, Box box, ButtonColor color) {
    auto& button = BlankButton(parent, std::move(name), color, box);
    Object& lines = Column(Face(button), "lines", Inside({12, 8, 12, 20}), 0);
    return {button, Label(lines, "caption", Loud(34), Tall(44), std::move(caption)),
            Amount(lines, std::move(priceName), icon, Loud(36), Tall(48))};
}

Tarnvale::Button& RoundButton(Object& parent, std::string name, std::string_view icon, Box box) {
    auto& button = BareButton(parent, std::move(name), box);
    Image& disc = Picture(Face(button), "disc", "Kit/disc");
    // Opaque within the square inside its circle, which only a box of a known size places.
    const float side = std::min(box.size.x, box.size.y);
    // For a disc of 100 this cuts 18 from each side. The square of 64 that is left has a half
    // diagonal of about 45, inside the radius of 50.
    if (side > 0) disc.hides = {Edges::All(side * 0.18f)};
    Picture(Face(button), "icon", icon, At(Anchor::Center, {0, -2}, box.size * 0.68f));
    return button;
}

Tarnvale::Button& CloseButton(Object& window) {
    // The offset pushes the cross past the window's corner, 10 to the right and 34 up.
    auto& button = BareButton(window, "closeButton", At(Anchor::TopRight, {10, -34}, {104, 104}));
    Picture(Face(button), "cross", "Kit/close");
    return button;
}

}  // namespace Tarnvale::Hollowmere::Kit
