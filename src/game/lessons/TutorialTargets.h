#pragma once

#include "game/core/conditions/Target.h"

namespace Tarnvale::Hollowmere {

class TutorialManager;

// Counts the begins of the tutorial named by `typeId`.
class TutorialBeginTarget : public EntityTarget<TutorialManager> {
    void TrackProgress() override;
};

// Counts its completions, the one before this start included.
class TutorialEndTarget : public EntityTarget<TutorialManager> {
    void TrackProgress() override;
};

// Makes the conditions on tutorials known to the kernel's `TargetConstructor`, with the check that their rows name one.
void RegisterTutorialTargets();

}  // namespace Tarnvale::Hollowmere
