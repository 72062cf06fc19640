/*
 * Reads from the live scene what the story and the tutorials expect of the player. Nothing is
 * stored: each call looks again, so an answer holds just for the moment it is given. StoryButton
 * relies on StoryIsPlaying to know that the sequence system exists before it asks for the
 * instance.
 */
#include "apps/brindlemark-play/Story.h"

#include "engine/ui/Control.h"
#include "game/lessons/presentation/FingerPointer.h"
#include "game/story/SequenceSystem.h"

namespace Tarnvale::Play {

using Hollowmere::FingerPointer;
using Hollowmere::SequenceSystem;

bool StoryIsPlaying() {
    const SequenceSystem* player = SequenceSystem::Find();
    return player && player->SequenceIsRunning();
}

Object* StoryButton() {
    if (!StoryIsPlaying()) return nullptr;
    for (const Button* button : SequenceSystem::Instance().GetObject().FindAllBelow<Button>()) {
        Object& object = button->GetObject();
        if (object.name == "nextButton" || object.name == "dialogueButton") return &object;
    }
    return nullptr;
}

Object* TutorialTarget() {
    const FingerPointer* pointer = FingerPointer::Find();
    if (!pointer || !pointer->finger || !pointer->finger->IsLive()) return nullptr;
    Object* target = pointer->finger->Parent();
    // A finger that hangs directly under its own pointer has not been put on anything.
    if (target == &pointer->GetObject()) return nullptr;
    // The finger may hang on a part of a control, such as its picture, so the search goes upwards
    // from there.
    Control* control = Control::AtOrAbove(target);
    return control ? &control->GetObject() : nullptr;
}

}  // namespace Tarnvale::Play
