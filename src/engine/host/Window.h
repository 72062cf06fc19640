#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Damage.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sdl.h"
#include "engine/host/InputEvent.h"

namespace Tarnvale {

// The desktop window: shows the canvas as large as fits, between black bars, and turns the mouse and keys into input.
// It keeps its picture of the canvas, draws again only what changed, and hands only that to the desktop.
class Window {
public:
    // A resizable window of the canvas's shape that fits the display. Throws std::runtime_error where there can be
    // none.
    explicit Window(const std::string& title);

    // Waits up to `longestWait` seconds for input or a close, if there is none yet. Also brings `IsShown` and
    // `IsClosed` up to date.
    std::vector<InputEvent> TakeInput(double longestWait = 0);

    bool IsShown() const;
    // By its close button, SIGTERM or SIGINT.
    bool IsClosed() const { return closed; }
    void WaitUntilShownOrClosed();

    float PixelsPerUnit() const;
    // Answers whether there was anything new to show. A picture that follows the player is hurried; one that shows
    // only what moves by itself can take longer for less processor.
    bool Show(const DrawList& list, bool isHurried = true);
    // The lists from now on show another scene.
    void BeginScene() { renderer.BeginScene(); }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    static SdlHandle<SDL_Window, SDL_DestroyWindow> Open(const std::string& title);
    void Take(const SDL_Event& event, std::vector<InputEvent>& input);
    std::optional<Raster::Target> DirectTarget(SDL_Surface& screen, PixelSize size) const;
    Damage::Changes TakeChanges(const DrawList& list, bool isHurried);
    bool ShowCopied(const DrawList& list, SDL_Surface& screen, bool isHurried);
    void CopyToScreen(SDL_Surface& screen, std::span<const PixelRect> areas) const;
    Vec2 SizeInPixels() const;
    Vec2 CanvasCorner() const;
    Vec2 OnCanvas(int x, int y) const;

    Video video;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
    Uint32 format;                        // of the window's own pixels
    std::optional<Raster::Order> copied;  // where the picture's bytes go there as they stand
    Renderer renderer;
    Damage damage{&renderer};
    Bitmap picture;          // of the canvas, as last drawn, where it cannot be drawn in the window's own pixels
    bool isShowing = false;  // the window's own pixels are up to date
    PixelSize shownSize;     // of the canvas drawn in them
    bool closed = false;
};

}  // namespace Tarnvale
