#pragma once

#include <string>

#include "engine/draw/Sdl.h"

namespace Tarnvale {

// A window with OpenGL behind it. The constructors throw std::runtime_error when there can be none.
class GraphicsDevice {
public:
    static constexpr struct OffscreenTag {
    } Offscreen{};

    // A resizable window of the canvas's shape that fits the display.
    explicit GraphicsDevice(const std::string& title);

    // Needs no display, and draws into textures only.
    explicit GraphicsDevice(OffscreenTag);

    SDL_Window& Window() const { return *window; }
    SDL_Renderer& Handle() const { return *renderer; }

private:
    struct Video {
        // With no driver named, the desktop's.
        explicit Video(const char* driver);
        Video(const Video&) = delete;
        ~Video();
    };

    void Open(const std::string& title, int width, int height, Uint32 flags);

    Video video;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

}  // namespace Tarnvale
