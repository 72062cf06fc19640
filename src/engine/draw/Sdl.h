#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

// For the engine alone: no header that another layer includes may include this one.
namespace Tarnvale {

template <auto Destroy>
struct SdlDeleter {
    void operator()(auto* resource) const { Destroy(resource); }
};

template <class T, auto Destroy>
using SdlHandle = std::unique_ptr<T, SdlDeleter<Destroy>>;

using SdlSurface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

inline std::runtime_error SdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace Tarnvale
