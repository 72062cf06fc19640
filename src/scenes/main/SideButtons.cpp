#include "scenes/main/SideButtons.h"

#include "scenes/kit/Kit.h"
#include "scenes/main/Hud.h"

namespace Tarnvale::Hollowmere::UI {

SideButtonParts AddSideButton(Object& column, std::string name, std::string_view icon) {
    constexpr float SignHeight = 48;
    constexpr Vec2 SignSize{196, SignHeight};  // holds "23h 59m 59s" at the smallest size of text
    // The column stands at an edge of the screen, so the sign, wider than the disc, leans towards the middle, as far
    // as the map's lane leaves room.
    const float lean = column.anchor.min.x < 0.5f ? 24 : -24;
    Object& content = Kit::Group(column, std::move(name), Kit::Sized(SideButtonSize.x, SideButtonSize.y));
    content.SetActive(false);
    Kit::PopIn(content);

    auto& button = Kit::RoundButton(content, "button", icon, Kit::Sized(SideButtonSize.x, SideButtonSize.y));
    Object& face = Kit::Face(button);
    Image& sign = Kit::Surface(face, "timer", "Kit/purse", Kit::At(Anchor::Bottom, {lean, 26}, SignSize));
    sign.detailScale = SignHeight / 128;
    sign.GetObject().SetActive(false);
    Text& timerText =
        Kit::Label(sign.GetObject(), "timerText", Kit::Plain(28, Kit::PaleGold), Kit::Inside({8, 0, 8, 0}));
    Object& notif = Kit::Badge(face, "notif", {6, -6});
    notif.SetActive(false);
    return {content, button, notif, sign.GetObject(), timerText};
}

}  // namespace Tarnvale::Hollowmere::UI
