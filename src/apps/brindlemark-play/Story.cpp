#include "apps/brindlemark-play/Story.h"

#include "game/tutorials/sequences/SequenceSystem.h"

namespace Tarnvale::Play {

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

}  // namespace Tarnvale::Play
