#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Damage.h"
#include "engine/draw/GraphicsDevice.h"
#include "engine/draw/Renderer.h"
#include "engine/host/InputEvent.h"
#include "engine/host/PartialPresent.h"

namespace Tarnvale {

// The desktop window: shows the canvas as large as fits, between black bars, and turns the mouse and keys into input.
// It keeps its picture of the canvas, and draws again only what changed: in its own back buffer where only a part of
// that can be shown, else in a picture that it copies whole to the screen.
class Window {
public:
    explicit Window(const std::string& title);

    // Waits up to `longestWait` seconds for input or a close, if there is none yet. Also brings `IsShown` and
    // `IsClosed` up to date.
    std::vector<InputEvent> TakeInput(double longestWait = 0);

    bool IsShown() const;
    // By its close button, SIGTERM or SIGINT.
    bool IsClosed() const { return closed; }
    void WaitUntilShownOrClosed();

    float PixelsPerUnit() const;
    // Answers whether there was anything new to show.
    bool Show(const DrawList& list);

    std::string GraphicsDeviceName() const;

private:
    void Take(const SDL_Event& event, std::vector<InputEvent>& input);
    bool ShowInPlace(const DrawList& list);
    bool ShowThroughCanvas(const DrawList& list);
    Vec2 SizeInPixels() const;
    Vec2 CanvasCorner() const;
    Vec2 OnCanvas(int x, int y) const;

    GraphicsDevice device;
    Renderer renderer;
    Damage damage;
    std::unique_ptr<PartialPresent> partialPresent;
    SdlHandle<SDL_Texture, SDL_DestroyTexture> canvas;
    PixelSize canvasSize;
    bool isShowing = false;  // the window's own pixels are up to date
    bool isResized = false;
    bool closed = false;
};

}  // namespace Tarnvale
