#pragma once

#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere::Sandbox {

// A place to try compression by hand. It holds nothing and does nothing yet.
class TestCompression : public Component {};

}  // namespace Tarnvale::Hollowmere::Sandbox
