/*
 * Puts the video bonus button into a side column and ties it to an AdsToastView. The view sits on
 * the column itself, while the button and its signs hang under a content group that starts hidden.
 * An Animator on that group scales the body, moved by the view's Ready trigger and CanAddDuration
 * value, and calls back into the view as it grows or shrinks.
 */
#include "scenes/progression/AdsToast.h"

#include "game/progression/videobonus/AdsToastView.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/Hud.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// It pops up once the main screen is ready, and draws back a little while no tier can be added.
Animator& AddMotion(AdsToastView& view, Object& body) {
    // Zero from the start, so the body does not flash at full size before the Waiting state takes
    // hold.
    body.scale = {};
    auto& animator = view.content->Add<Animator>();
    animator.AddState("Waiting").Plays(ScaleTo(body, 0, 0)).OnTrigger(AdsToastView::Ready, "Expanded");
    // Shrunk leads back here as well, so Expand() is called again on a return and not just when
    // the button first pops up.
    animator.AddState("Expanded")
        .Plays(ScaleTo(body, 1, 0.35f).Eased(Ease::OutBack))
        .At(0, [&view] { view.Expand(); })
        .When(AdsToastView::CanAddDuration, false, "Shrunk");
    animator.AddState("Shrunk")
        .Plays(ScaleTo(body, 0.85f, 0.25f))
        .At(0, [&view] { view.Shrink(); })
        .When(AdsToastView::CanAddDuration, true, "Expanded");
    return animator;
}

Text& AddSign(Object& face) {
    constexpr float Height = 48;
    Image& sign = Kit::Surface(face, "sign", "Kit/purse", Kit::At(Anchor::Bottom, {0, 30}, {196, Height}));
    // 48 / 128 = 0.375, which fits the purse art to this low sign.
    sign.detailScale = Height / 128;
    return Kit::Label(sign.GetObject(), "durationText", Kit::Plain(28, Kit::PaleGold));
}

}  // namespace

void AddAdsToast(Object& column) {
    auto& view = column.Add<AdsToastView>();
    view.unlockAdsToast = SharedAssets::Flag("unlockAdsToast");
    // Set before AddMotion runs, since that puts the animator on view.content.
    view.content = Kit::Group(column, "adsToast", Kit::Sized(SideButtonSize.x, SideButtonSize.y));
    view.content->SetActive(false);

    // Shifted inwards, since its sign is wider than the column.
    Object& body = Kit::Group(*view.content, "body", Kit::At(Anchor::Center, {26, 0}, SideButtonSize));
    view.button = Kit::RoundButton(body, "button", "Icons/video", Kit::Sized(SideButtonSize.x, SideButtonSize.y));
    Object& face = Kit::Face(*view.button);
    Kit::Pulse(face.Child("icon"));
    view.effect = Kit::Label(face, "effect", Kit::Loud(48, Kit::Gold), Kit::At(Anchor::TopRight, {26, -14}, {90, 56}));
    view.durationText = AddSign(face);
    view.animator = AddMotion(view, body);
}

}  // namespace Tarnvale::Hollowmere::UI
