/*
 * Hands a newly constructed SoundName to LinkCollector, keeping Ref.h out of the header.
 */
#include "engine/audio/SoundName.h"

#include "engine/scene/Ref.h"

namespace Tarnvale {

void SoundName::Note() const {
    LinkCollector::Note(*this);
}

}  // namespace Tarnvale
