/*
 * Builds the two signals for a milestone: a banner over the district and a toast above the bottom
 * bar. Each pairs a view, which holds the texts, icon and sound, with an animator that shows the
 * signal and takes it away again after a while.
 */
#include "scenes/economy/milestones/MilestoneSignals.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "game/economy/milestones/views/MilestoneDistrictNotificationView.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {

DistrictMilestoneView& BuildMilestoneBanner(Object& district, Kit::Box box) {
    Object& object = Kit::Group(district, "milestoneView", box);
    // A sibling of the banner and not its child, so the banner's scale does not shrink the
    // confetti.
    Particles& confetti = Kit::Effect(object, "confetti", Kit::Confetti());
    Object& banner = Kit::Surface(object, "banner", Kit::Surfaces::Plate).GetObject();
    banner.scale = {};
    Kit::Label(banner, "title", Kit::Loud(44, Kit::Gold), Kit::At(136, 14, 404, 56), Term("Milestone/Reached"));

    auto& animator = district.Add<Animator>();
    animator.AddState("DistrictMilestone_Close").Plays(ScaleTo(banner, 0, 0.25f).Eased(Ease::InQuad));
    // The banner jumps to 0.3 of its size and grows from there in 0.4, which leaves 2.6 of the 3
    // at rest. After that it closes only while `haltHide` is false; setting it to true holds the
    // banner open.
    animator.AddState("DistrictMilestone_Appear")
        .Plays(Sequence().Append(ScaleTo(banner, 0.3f, 0)).Append(ScaleTo(banner, 1, 0.4f).Eased(Ease::OutBack)))
        .At(0, [&confetti] { confetti.Play(); })
        .Lasts(3)
        .ThenWhen("haltHide", false, "DistrictMilestone_Close");

    auto& view = object.Add<DistrictMilestoneView>();
    view.icon = Kit::Picture(banner, "icon", "", Kit::At(18, 12, 112, 112));
    view.localizedDesc =
        Kit::TermLabel(banner, "localizedDesc", Kit::Plain(32, Colors::White), Kit::At(136, 72, 408, 46));
    view.animator = animator;
    view.showSfx = "effect_milestone";
    return view;
}

void BuildMilestoneToast(Object& parent) {
    const Kit::Box box = Kit::At(Anchor::Bottom, {0, -250}, {600, 140});
    Object& object = Kit::Group(parent, "MilestoneDistrictNotificationView", box);
    Object& toast = Kit::Surface(object, "toast", Kit::Surfaces::Well).GetObject();
    // "Hidden" takes 0.3 to fade, so a toast that began visible could be seen fading out before
    // its first use.
    toast.alpha = 0;

    auto& animator = object.Add<Animator>();
    animator.AddState("Hidden").Plays(FadeTo(toast, 0, 0.3f));
    // The slide and the fade run side by side. The first move takes no time and sets the toast
    // back to 90, so a repeated "Appear" starts the slide afresh. Moving the toast inside its
    // group keeps 0 as the resting place, wherever the group stands.
    animator.AddState("Shown")
        .Plays(Sequence().Append(MoveYTo(toast, 90, 0)).Append(MoveYTo(toast, 0, 0.35f).Eased(Ease::OutBack)))
        .Plays(FadeTo(toast, 1, 0.15f))
        .Lasts(2.5f)
        .Then("Hidden");
    animator.FromAnyState("Appear", "Shown");

    auto& view = object.Add<MilestoneDistrictNotificationView>();
    view.icon = Kit::Picture(toast, "icon", "", Kit::At(26, 16, 108, 108));
    view.districtName =
        Kit::Label(toast, "districtName", Kit::Loud(40, Colors::White, TextAlign::Left), Kit::At(148, 18, 290, 56));
    view.bonusName =
        Kit::Label(toast, "bonusName", Kit::Plain(34, Kit::PaleGold, TextAlign::Left), Kit::At(150, 74, 290, 46));
    view.countText = Kit::Label(toast, "countText", Kit::Loud(68, Kit::Gold), Kit::At(440, 24, 136, 88));
    view.animator = animator;
    view.showSfx = "effect_milestone";
}

}  // namespace Tarnvale::Hollowmere::UI
