#pragma once

#include <SDL.h>

#include <memory>

// For the engine's source files only: no header may include this one.
namespace Tarnvale {

template <auto Destroy>
struct SdlDeleter {
    void operator()(auto* resource) const { Destroy(resource); }
};

template <class T, auto Destroy>
using SdlHandle = std::unique_ptr<T, SdlDeleter<Destroy>>;

using SdlSurface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

}  // namespace Tarnvale
