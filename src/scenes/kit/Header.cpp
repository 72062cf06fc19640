/*
 * Lays out a panel's head and answers the parts that a view drives: the bubble is added after the
 * motto and the emblem so that it lies over both, and the state machine inside it holds one speech
 * for each state.
 */
#include "scenes/kit/Header.h"

#include "scenes/kit/Pictures.h"

namespace Tarnvale::Hollowmere::Kit {

HeaderParts Header(Object& body, std::string bubbleName, const HeaderOptions& options) {
    Object& top = Surface(body, "top", Surfaces::Inset, At(Anchor::AlongTop, {}, {0, HeaderHeight})).GetObject();
    Picture(top, "speaker", options.speaker, At(Anchor::BottomLeft, {24, -5}, {210, 240}));
    Picture(top, "emblem", options.icon, At(Anchor::Right, {-48, 0}, {120, 120}));
    Label(top, "motto", Prose(36, FadedInk), Inside({280, 24, 190, 24}), options.motto);

    Object& bubble = Surface(top, std::move(bubbleName), Surfaces::Card, Inside({266, 16, 16, 8})).GetObject();
    Surface(bubble, "tail", "Kit/bubble_tail", At(Anchor::Left, {-35, 0}, {56, 44})).GetObject().rotation = 90;
    // With the pivot on its left edge, the bubble grows out of the speaker's side when it is
    // scaled.
    bubble.SetPivot({0, 0.5f});

    auto& stateMachine = Group(bubble, "stateMachine", Inside({32, 16, 32, 26})).Add<FSM::StateMachine>();
    for (const std::string& state : options.states) {
        Object& speech = stateMachine.AddState(state).GetObject();
        // A `speechTerm` of "Shop" and a state "Idle" give the term "Shop Idle".
        Label(speech, "speech", Prose(36), {}, Term(options.speechTerm + " " + state));
    }
    return {top, bubble, stateMachine};
}

}  // namespace Tarnvale::Hollowmere::Kit
