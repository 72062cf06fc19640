/*
 * Builds the coin button that collects a district's earnings and the amount that rises along with
 * it. BuildClaimTextEffect has to run first, because BuildClaim takes the finished effect and
 * stores it in the view it returns.
 */
#include "scenes/economy/districts/DistrictClaim.h"

#include "game/ui/effects/ButtonExtension.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {

DistrictClaimView& BuildClaim(Object& parent, Kit::Box box, DistrictClaimTextEffect& textEffect) {
    Object& object = Kit::Group(parent, "claim", box);
    Button& button = Kit::BareButton(object, "claimButton");
    button.GetObject().Get<ButtonExtension>().clickedSfxName = "effect_coin";
    Kit::PopIn(button.GetObject());

    auto& view = object.Add<DistrictClaimView>();
    view.claim = button.GetObject();
    view.claimButton = button;
    view.particle = Kit::Effect(object, "particle", Kit::CoinBurst());
    view.claimTextEffect = textEffect;
    return view;
}

DistrictClaimTextEffect& BuildClaimTextEffect(Object& parent, Kit::Box box) {
    Object& object = Kit::Group(parent, "textEffect", box);
    auto& effect = object.Add<DistrictClaimTextEffect>();
    effect.content = object.AddChild("content");
    effect.valueText = Kit::Label(*effect.content, "valueText", Kit::Loud(54, Kit::Gold));
    // Only the content child is switched off, so the object that carries the effect component
    // stays active.
    effect.content->SetActive(false);
    return effect;
}

}  // namespace Tarnvale::Hollowmere::UI
