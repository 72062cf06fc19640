#pragma once

#include "engine/scene/Object.h"

// What lies over the whole screen now and then. Each fills the layer that it is given.
namespace Tarnvale::Hollowmere::UI {

class HUDParticle;
class MenuManager;

HUDParticle& BuildParticles(Object& layer);
void BuildCurtain(Object& layer);
void BuildBlockers(Object& layer, MenuManager& menuManager);

}  // namespace Tarnvale::Hollowmere::UI
