#pragma once

namespace Tarnvale {
class Object;
}

namespace Tarnvale::Play {

bool StoryIsPlaying();

// The button that turns the page or ends the line of the story on screen; null while it moves on by itself.
Object* StoryButton();

// The control that a tutorial's finger points at; null while it points at nothing.
Object* TutorialTarget();

}  // namespace Tarnvale::Play
