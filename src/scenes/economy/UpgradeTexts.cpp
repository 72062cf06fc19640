/*
 * Registers the plus sign as a template, and builds the view that shows such signs within a small
 * range of offsets.
 */
#include "scenes/economy/UpgradeTexts.h"

#include "scenes/kit/Kit.h"

namespace Tarnvale::Hollowmere::UI {

void RegisterUpgradeTexts() {
    Templates::Register<DistrictUpgradeText>([](Object& root) {
        root.Place(Anchor::Center, {}, {90, 110});
        root.Add<Text>(Kit::Loud(80, Kit::Leaf), "+");
        root.Add<DistrictUpgradeText>();
    });
}

DistrictItemUpgradeTextView& AddUpgradeTexts(Object& parent, Kit::Box box) {
    auto& view = Kit::Group(parent, "upgradeTexts", box).Add<DistrictItemUpgradeTextView>();
    // This must name the template registered above, so RegisterUpgradeTexts has to run before the
    // view shows its first sign.
    view.textTemplate = TypeName<DistrictUpgradeText>();
    view.minimumX = -70;
    view.maximumX = 70;
    view.minimumY = -60;
    view.maximumY = -20;
    view.addY = 70;
    view.duration = 0.5f;
    return view;
}

}  // namespace Tarnvale::Hollowmere::UI
