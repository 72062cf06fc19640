#include "engine/host/Window.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <csignal>

#include "engine/base/Numbers.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Sdl.h"

namespace Tarnvale {
namespace {

using Kind = InputEvent::Kind;

// A signal ends the wait, unless it comes just before or another thread takes it. So it is looked for this often.
constexpr int LongestWaitMilliseconds = 10'000;

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

void EndAsTerminated(int) {
    std::raise(SIGTERM);
}

// SDL turns SIGTERM and SIGINT into a close. Closing the terminal that started the game, or SIGQUIT from it, would
// otherwise end it unsaved, and so would a write to a pipe that the terminal took with it. A signal that the game was
// started to ignore, as by nohup, stays ignored.
void CloseOnEverySignalToEnd() {
    struct sigaction closing {};
    closing.sa_handler = EndAsTerminated;
    closing.sa_flags = SA_RESTART;
    sigemptyset(&closing.sa_mask);
    for (const int signal : {SIGHUP, SIGQUIT}) {
        struct sigaction inherited {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN) {
            sigaction(signal, &closing, nullptr);
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

Window::Window(const std::string& title)
    : device(title), renderer(device.Handle()), partialPresent(PartialPresent::For(device.Window())) {
    SDL_RenderSetVSync(&device.Handle(), 1);
    // SDL starts with it on, but only a text field with focus takes typing.
    SDL_StopTextInput();
    CloseOnEverySignalToEnd();
}

// An event that is no input, such as the mouse passing over the window, goes on waiting.
std::vector<InputEvent> Window::TakeInput(double longestWait) {
    std::vector<InputEvent> input;
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(std::ceil(std::max(longestWait, 0.0) * 1000));
    for (SDL_Event event;;) {
        while (SDL_PollEvent(&event)) Take(event, input);
        const Uint64 now = SDL_GetTicks64();
        if (!input.empty() || closed || now >= end) return input;
        const auto wait = static_cast<int>(std::min<Uint64>(end - now, LongestWaitMilliseconds));
        if (SDL_WaitEventTimeout(&event, wait)) Take(event, input);
    }
}

void Window::Take(const SDL_Event& event, std::vector<InputEvent>& input) {
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.push_back({event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                             OnCanvas(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
            input.push_back({Kind::PointerMove, OnCanvas(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEWHEEL:
            input.push_back({Kind::Wheel, OnCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) input.push_back({Kind::Back});
            if (event.key.keysym.sym == SDLK_BACKSPACE) input.push_back({Kind::Erase});
            break;
        case SDL_TEXTINPUT: input.push_back({.kind = Kind::Text, .text = event.text.text}); break;
        case SDL_WINDOWEVENT:
            // The desktop may have lost what was shown. A new size also leaves a new back buffer, with nothing on it.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) isShowing = false;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                damage.Forget();
                isShowing = false;
                isResized = true;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            damage.Forget();
            isShowing = false;
            break;
    }
}

bool Window::IsShown() const {
    return !(SDL_GetWindowFlags(&device.Window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::WaitUntilShownOrClosed() {
    while (!IsShown() && !closed) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, LongestWaitMilliseconds)) closed = event.type == SDL_QUIT;
    }
}

float Window::PixelsPerUnit() const {
    const Vec2 pixels = SizeInPixels();
    return std::min(pixels.x / DrawList::Canvas.width, pixels.y / DrawList::Canvas.height);
}

bool Window::Show(const DrawList& list) {
    return partialPresent ? ShowInPlace(list) : ShowThroughCanvas(list);
}

bool Window::ShowInPlace(const DrawList& list) {
    SDL_Renderer& handle = device.Handle();
    // The driver learns of a new size only when the buffers are swapped, and would copy from the old.
    if (isResized) SDL_RenderPresent(&handle);
    isResized = false;

    const std::vector<Rect> areas = damage.Take(list);
    if (areas.empty() && isShowing) return false;
    // Anew everywhere, bars included.
    if (areas == std::vector{DrawList::Canvas}) {
        SDL_SetRenderDrawColor(&handle, 0, 0, 0, 255);
        SDL_RenderClear(&handle);
    }
    const Vec2 corner = CanvasCorner();
    std::vector<PixelRect> drawn = renderer.Redraw(list, areas, Saturate(corner.x), Saturate(corner.y));
    SDL_RenderFlush(&handle);
    if (!isShowing) {
        const Vec2 window = SizeInPixels();
        drawn = {{0, 0, Saturate(window.x), Saturate(window.y)}};
    }
    partialPresent->Copy(drawn);
    isShowing = true;
    return true;
}

bool Window::ShowThroughCanvas(const DrawList& list) {
    SDL_Renderer& handle = device.Handle();
    const Vec2 exact = DrawList::Canvas.Size() * list.PixelsPerUnit();
    const PixelSize size{Saturate(std::round(exact.x)), Saturate(std::round(exact.y))};
    if (!canvas || size != canvasSize) {
        canvas.reset(
            SDL_CreateTexture(&handle, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.width, size.height));
        if (!canvas) throw SdlFailure("Cannot keep a picture of the canvas");
        SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(canvas.get(), SDL_ScaleModeNearest);
        canvasSize = size;
        damage.Forget();
    }

    const std::vector<Rect> areas = damage.Take(list);
    if (areas.empty() && isShowing) return false;
    if (!areas.empty()) {
        SDL_SetRenderTarget(&handle, canvas.get());
        renderer.Redraw(list, areas);
        SDL_SetRenderTarget(&handle, nullptr);
    }

    const Vec2 corner = CanvasCorner();
    const SDL_Rect place{Saturate(corner.x), Saturate(corner.y), size.width, size.height};
    const Vec2 window = SizeInPixels();
    if (place.x > 0 || place.y > 0 || static_cast<float>(place.w) < window.x ||
        static_cast<float>(place.h) < window.y) {
        SDL_SetRenderDrawColor(&handle, 0, 0, 0, 255);
        SDL_RenderClear(&handle);
    }
    SDL_RenderCopy(&handle, canvas.get(), nullptr, &place);
    SDL_RenderPresent(&handle);
    isShowing = true;
    return true;
}

std::string Window::GraphicsDeviceName() const {
    auto* getString = GlFunction<const GLubyte*(GLenum)>("glGetString");
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "unknown";
}

Vec2 Window::SizeInPixels() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&device.Handle(), &width, &height);
    return ToVec2(std::max(1, width), std::max(1, height));
}

// On a whole pixel, so that glyphs are too.
Vec2 Window::CanvasCorner() const {
    const Vec2 spare = SizeInPixels() - DrawList::Canvas.Size() * PixelsPerUnit();
    return {std::round(spare.x / 2), std::round(spare.y / 2)};
}

// The mouse is reported in the desktop's points, of which a dense display shows several pixels each.
Vec2 Window::OnCanvas(int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(&device.Window(), &width, nullptr);
    const float pixelsPerPoint = SizeInPixels().x / static_cast<float>(std::max(1, width));
    return (ToVec2(x, y) * pixelsPerPoint - CanvasCorner()) * (1 / PixelsPerUnit());
}

}  // namespace Tarnvale
