#pragma once

namespace Tarnvale::Hollowmere {

// Registers every scene and template with the running engine.
void RegisterTemplates();

// Registers them and asks for the first scene, which the next frame loads. Throws when the texts or the shared
// variables cannot be read.
void StartGame();

}  // namespace Tarnvale::Hollowmere
