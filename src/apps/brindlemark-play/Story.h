#pragma once

namespace Tarnvale {
class Object;
}

namespace Tarnvale::Play {

bool StoryIsPlaying();

// The button that turns the page or ends the line of the story on screen; null while it moves on by itself.
Object* StoryButton();

}  // namespace Tarnvale::Play
