#pragma once

#include "game/story/SequenceSystem.h"

namespace Tarnvale::Hollowmere {

// Lets a template end the running sequence's element from a button or an animation.
class NextSequence : public Component {
public:
    void GoToNextSequence() { SequenceSystem::Instance().NextSequence(); }
};

}  // namespace Tarnvale::Hollowmere
