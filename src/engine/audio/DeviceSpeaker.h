#pragma once

#include <memory>

#include "engine/audio/Speaker.h"

namespace Tarnvale {

// The machine's audio device, or a silent speaker where it has none.
std::unique_ptr<Speaker> OpenDeviceSpeaker();

}  // namespace Tarnvale
