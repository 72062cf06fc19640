/*
 * Creates images and the ornaments composed of them. `Surface` is the base: it adds a child, loads
 * the sprite and notes which parts are opaque, and `Picture` only adds that the aspect is kept.
 * The larger pieces stack these in drawing order, back to front, so the order of the calls in them
 * matters.
 */
#include "scenes/kit/Pictures.h"

#include <string_view>

#include "scenes/kit/Motion.h"
#include "scenes/kit/Theme.h"

namespace Tarnvale::Hollowmere::Kit {

namespace {

// Where the surfaces that are opaque inside a rounded outline are so, at full detail: a smaller detail, or a box too
// small for the borders, only rounds the corners less. What moves beneath them on the map is not drawn again there.
std::vector<Edges> OpaquePartsOf(std::string_view picture) {
    if (picture == "Kit/purse") return PillParts;
    // The prefix takes in every button colour, so a new picture named this way must be opaque in
    // the same parts, or what lies beneath it would be missing.
    if (picture.starts_with("Kit/button_")) return ButtonParts;
    return {};
}

}  // namespace

Image& Surface(Object& parent, std::string name, std::string_view picture, Box box) {
    Image& image = Group(parent, std::move(name), box).Add<Image>(picture.empty() ? Sprite() : Sprite::Load(picture));
    image.hides = OpaquePartsOf(picture);
    return image;
}

Image& Picture(Object& parent, std::string name, std::string_view picture, Box box) {
    Image& image = Surface(parent, std::move(name), picture, box);
    image.keepsAspect = true;
    return image;
}

Object& Portrait(Object& column, std::string_view bust, float scale) {
    Object& window = Picture(column, "portrait", "Kit/casement", Sized(460 * scale, 380 * scale)).GetObject();
    // The bust's lower edge sits 30 units up at full scale, behind the sill, which is 44 high and
    // is added later to lie over it.
    Picture(window, "bust", bust, At(Anchor::Bottom, {0, -30 * scale}, Vec2{308, 352} * scale));
    Picture(window, "sill", "Kit/sill", At(Anchor::Bottom, {}, Vec2{460, 44} * scale));
    return window;
}

Image& Scrim(Object& parent, std::string name, Color color) {
    auto& image = parent.AddChild(std::move(name)).Add<Image>(color);
    image.blocksTaps = true;
    return image;
}

Object& Glory(Object& parent, Box box) {
    Object& glory = Group(parent, "glory", box);
    Picture(glory, "glow", "Effects/glow").color = PaleGold;
    Image& rays = Picture(glory, "rays", "Effects/rays");
    rays.color = Gold.WithAlpha(0.45f);
    Spin(rays.GetObject(), 24);
    return glory;
}

Image& Showcase(Object& column, std::string name, std::string_view picture, float height) {
    // For a height of 400 the rays take 520 and the picture 372, so the rays reach out beyond the
    // row on purpose while the column only reserves 400.
    Object& stage = Group(column, "stage", At(Anchor::AlongMiddle, {}, {0, height}));
    Glory(stage, Sized(height * 1.3f, height * 1.3f));
    return Picture(stage, std::move(name), picture, Sized(height * 0.93f, height * 0.93f));
}

Object& Badge(Object& parent, std::string name, Vec2 offset) {
    Object& badge = Group(parent, std::move(name), At(Anchor::TopRight, offset, {56, 56}));
    // The mark throbs inside the badge, which leaves the scale of the badge itself free for its
    // view.
    Pulse(Picture(badge, "mark", "Kit/badge").GetObject(), 1.15f);
    return badge;
}

Image& Bar(Object& parent, std::string name, BarColor color, Box box) {
    // Indexed by `BarColor`, so both must keep the same order.
    constexpr const char* Fills[] = {"Kit/bar_gold", "Kit/bar_blue", "Kit/bar_green"};
    // `name` is still needed whole here; the next line moves it into the fill.
    Object& track = Surface(parent, name + "Track", "Kit/bar_track", box).GetObject();
    return Surface(track, std::move(name), Fills[static_cast<int>(color)], Inside(Edges::All(5)));
}

Object& Bubble(Object& parent, std::string name, Box box, float tailX) {
    Object& bubble = Surface(parent, std::move(name), Surfaces::Card, box).GetObject();
    Surface(bubble, "tail", "Kit/bubble_tail", At(Anchor::Bottom, {tailX, 21}, {56, 44}));
    const Vec2 size = bubble.Size();
    // The pivot lies 18 units below the box, at the tail. A box of 400 by 180 with a `tailX` of
    // 100 gives {0.75, 1.1}. The size is a divisor, so the box must have a width and a height by
    // now.
    return bubble.SetPivot({0.5f + tailX / size.x, 1 + 18 / size.y});
}

}  // namespace Tarnvale::Hollowmere::Kit
