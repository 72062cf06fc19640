#include "scenes/kit/Windows.h"

#include "scenes/kit/Lists.h"
#include "scenes/kit/Motion.h"
#include "scenes/kit/Pictures.h"

namespace Tarnvale::Hollowmere::Kit {

PopupParts Popup(Object& root, PopupOptions options) {
    constexpr float Margin = 66;
    constexpr float FooterHeight = 136;

    FadeIn(root);
    Scrim(root, "scrim", Dusk);
    Object& window = Surface(root, "window", Surfaces::Frame, Sized(options.width, options.height)).GetObject();
    PopIn(window);

    const float below = options.hasFooter ? Margin + FooterHeight + 24 : Margin;
    Object& body = Column(window, "body", Inside({Margin, 116, Margin, below}));
    Object& footer = Row(window, "footer", At(Anchor::AlongBottom, {0, -Margin}, {-2 * Margin, FooterHeight}), 28);
    footer.SetActive(options.hasFooter);
    return {window, Ribbon(window, std::move(options.title)), body, footer};
}

PanelParts Panel(Object& root, Term title) {
    FadeIn(root);
    Scrim(root, "scrim", Dusk.WithAlpha(0.55f));

    // Its lower edge is tucked under the bottom bar.
    constexpr float Tuck = 110;
    const Box box = Inside({14, TopBarHeight + 70, 14, BottomBarHeight - Tuck});
    Image& frame = Surface(root, "window", Surfaces::Frame, box);
    // The frame's wood is opaque but for its round corners, and so is the parchment: the map beneath is not drawn.
    frame.hides = {{6, 62, 6, 62}, {62, 6, 62, 6}};
    Object& window = frame.GetObject();
    WhenShown(window, [&window, rest = window.position.y] {
        window.position.y = rest + 90;
        return MoveYTo(window, rest, 0.22f);
    });

    // The chosen tab, its icon and its badge rise above the bar, over a strip of the window that holds nothing.
    constexpr float TabRise = 100;
    Object& body = Group(window, "body", Inside({52, 112, 52, Tuck + TabRise}));
    return {window, Ribbon(window, std::move(title)), body};
}

Text& Ribbon(Object& window, Term title) {
    Object& ribbon = Surface(window, "ribbon", "Kit/ribbon", At(Anchor::Top, {0, -72}, {820, 176})).GetObject();
    return Label(ribbon, "titleText", Loud(68), At(110, 20, 600, 96), std::move(title));
}

}  // namespace Tarnvale::Hollowmere::Kit
