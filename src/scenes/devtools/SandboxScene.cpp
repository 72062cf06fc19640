/*
 * Gathers small experiments in one scene: three buttons for TestCloudCode, a finger picture that
 * carries FingerDragView, and TestCompression on a child of its own. BuildSandbox wires the parts
 * together, and RegisterSandbox makes the scene known by its name.
 */
#include "game/devtools/sandbox/FingerDragView.h"
#include "game/devtools/sandbox/TestCloudCode.h"
#include "game/devtools/sandbox/TestCompression.h"
#include "scenes/devtools/DemoStage.h"

namespace Tarnvale::Hollowmere {
namespace {

using namespace Sandbox;

void BuildSandbox(Object& scene) {
    const auto stage = Kit::DemoStage(scene, Term("Demo/SandboxTitle"));
    Kit::Label(stage.body, "explanation", Kit::Prose(40), Kit::Tall(180), Term("Demo/SandboxExplanation"));

    auto& cloud = stage.body.Add<TestCloudCode>();
    Object& buttons = Kit::ButtonGrid(stage.body, "buttons", 1, 136, 3);
    cloud.forceConnectGS = Kit::DemoButton(buttons, "forceConnectGS");
    cloud.signUpAnonymous = Kit::DemoButton(buttons, "signUpAnonymous");
    cloud.signInUsingGS = Kit::DemoButton(buttons, "signInUsingGS");

    Object& finger =
        Kit::Picture(scene, "fingerDragView", "Icons/finger", Kit::At(Anchor::Bottom, {0, -120}, {200, 200}))
            .GetObject();
    // The picture is added after the stage and so lies over it; if it took taps, it could catch
    // those meant for what is below.
    finger.takesTaps = false;
    finger.Add<FingerDragView>().rectTransform = finger;
    scene.AddChild("testCompression").Add<TestCompression>();
}

}  // namespace

void RegisterSandbox() {
    Templates::Register("Sandbox", BuildSandbox);
}

}  // namespace Tarnvale::Hollowmere
