/*
 * Builds a mayor's figure with its speech bubble, and apart from it the effect made of three
 * squares. Button, skeleton, particles and bubble all hang under one "figure" child, so they move
 * together. The bubble carries a state machine in which each state owns its own lines.
 */
#include "scenes/economy/districts/DistrictMayor.h"

#include <vector>
#include "scenes/kit/Kit.h"

#include "engine/animation/Skeleton.h"
#include "game/economy/districts/views/MayorLines.h"
#include "game/ui/states/StateMachine.h"
#include "scenes/kit/Effects.h"

namespace Tarnvale::Hollowmere::UI {
namespace {

// The lines component and its label go on the state's own object, so no two states share a text or
// a list of terms.
void AddSpeech(FSM::StateMachine& machine, std::string state, std::vector<std::string> terms) {
    Object& object = machine.AddState(std::move(state)).GetObject();
    auto& lines = object.Add<MayorLines>();
    lines.text = Kit::TermLabel(object, "line", Kit::Prose(30), Kit::Inside({24, 12, 24, 20}));
    lines.terms = std::move(terms);
}

}  // namespace

DistrictMayorView& BuildMayorFigure(Object& parent, const std::string& mayorId, Kit::Box box, float bubbleX) {
    Object& object = Kit::Group(parent, "mayor", box);
    Object& figure = object.AddChild("figure");
    auto& view = object.Add<DistrictMayorView>();
    view.mayor = figure;
    view.mayorCharacterButton = Kit::BareButton(figure, "mayorCharacterButton");
    view.skeletonView =
        Kit::Face(*view.mayorCharacterButton).Add<Skeleton>("Mayors/" + mayorId + "_SkeletonData", "idle");
    view.skeletonView->crossFade = 0.15f;
    view.particle = Kit::Effect(figure, "particle", Kit::Sparkle());

    // With `bubbleX` at 40 the bubble stands 40 to the right of the figure's middle; the last
    // argument, then -40, leads back from the bubble's middle to the figure's.
    Object& bubble =
        Kit::Bubble(figure, "mayorBubble", Kit::At(Anchor::Top, {bubbleX, -132}, {MayorBubbleWidth, 124}), -bubbleX);
    auto& machine = bubble.Add<FSM::StateMachine>();
    const std::string says = "MayorSays/" + mayorId;
    AddSpeech(machine, "Purchased", {says + "/hired"});
    AddSpeech(machine, "Milestone", {says + "/milestone"});
    AddSpeech(machine, "Pressed", {says + "/1", says + "/2", says + "/3"});
    view.mayorBubble = bubble;
    view.stateMachine = machine;
    return view;
}

MayorEffectSequence& BuildMayorEffect(Object& parent, Kit::Box box) {
    Object& object = Kit::Group(parent, "effect", box);
    // A square looks the same after a quarter turn, so 45, 15 and 75 degrees spread the twelve
    // corners evenly, 30 degrees apart.
    const auto square = [&object](std::string name, float rotation) -> Image& {
        Image& image = Kit::Picture(object, std::move(name), "Effects/square");
        image.GetObject().rotation = rotation;
        image.GetObject().scale = {};
        return image;
    };
    auto& effect = object.Add<MayorEffectSequence>();
    effect.square1 = square("square1", 45);
    effect.square2 = square("square2", 15);
    effect.square3 = square("square3", 75);
    effect.sfx = "effect_mayor";
    return effect;
}

}  // namespace Tarnvale::Hollowmere::UI
