#pragma once

#include "engine/scene/Component.h"

namespace Tarnvale::Hollowmere::UI {

// Marks an object that shows credits.
class CreditsView : public Component {};

}  // namespace Tarnvale::Hollowmere::UI
