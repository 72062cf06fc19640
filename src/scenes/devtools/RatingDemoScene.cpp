/*
 * Builds the scene that tries out the rating prompt: the RateUs service on a child object, a stage
 * with an explanation, and a DemoRateUs whose two button fields are filled from a one-column grid.
 * RegisterRatingDemo has to run before the scene can be built by name.
 */
#include "game/devtools/demos/DemoRateUs.h"
#include "game/services/rating/RateUs.h"
#include "scenes/devtools/DemoStage.h"

namespace Tarnvale::Hollowmere {
namespace {

void BuildRatingDemo(Object& scene) {
    scene.AddChild("RateUs").Add<Tools::RateUs>();
    const auto stage = Kit::DemoStage(scene, Term("Demo/RateUsTitle"));
    Kit::Label(stage.body, "explanation", Kit::Prose(40), Kit::Tall(180), Term("Demo/RateUsExplanation"));

    auto& demo = scene.Add<Tools::DemoRateUs>();
    Object& buttons = Kit::ButtonGrid(stage.body, "buttons", 1, 136, 2);
    demo.directButton = Kit::DemoButton(buttons, "directButton", Kit::Confirm);
    demo.dialogButton = Kit::DemoButton(buttons, "dialogButton");
}

}  // namespace

void RegisterRatingDemo() {
    Templates::Register("DemoRateUs", BuildRatingDemo);
}

}  // namespace Tarnvale::Hollowmere
