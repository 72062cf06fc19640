#pragma once

#include "engine/scene/Object.h"

namespace Tarnvale::Tools::Analytics {
class StandardAnalytics;
}

namespace Tarnvale::Hollowmere {

// Gives the start-up scene its job queue and the services that exist before the composition root does. The services
// live on through every scene load, so after a relaunch they are not added again.
void AddStartUpServices(Object& scene);

// The analytics tool with its four adapters, on a child of its own.
Tools::Analytics::StandardAnalytics& AddAnalytics(Object& parent);

}  // namespace Tarnvale::Hollowmere
