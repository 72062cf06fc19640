#include "engine/host/Window.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <csignal>
#include <cstring>
#include <string_view>

#include "engine/base/Numbers.h"
#include "engine/base/Workers.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Sdl.h"

namespace Tarnvale {
namespace {

using Kind = InputEvent::Kind;

// A window's size is a whole number of these, which gives it the canvas's shape.
constexpr int StepWidth = 9;
constexpr int StepHeight = 16;
constexpr int FewestSteps = 20;
constexpr int MostSteps = 120;

// A large window's picture is drawn on several cores, as a phone has too; more than these gain little, as copying the
// picture to the screen takes its own time.
constexpr int MostDrawingThreads = 8;

// Leaves room for the title bar.
constexpr int PercentOfDisplay = 92;

int StepsThatFitDisplay() {
    SDL_Rect usable{};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int steps = std::min(usable.w / StepWidth, usable.h / StepHeight) * PercentOfDisplay / 100;
    return std::clamp(steps, FewestSteps, MostSteps);
}

// Where there is no display, SDL falls back on drivers that show nothing.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

// The order of a picture's bytes that a window's pixels of `format` take as they stand, if there is one. A fourth
// byte that the window does not use may take alpha.
std::optional<Raster::Order> CopiedOrder(Uint32 format) {
    if (format == SDL_PIXELFORMAT_BGRA32) return Raster::Order::BlueFirst;
    if (format == SDL_PIXELFORMAT_RGBA32) return Raster::Order::RedFirst;
    if constexpr (std::endian::native == std::endian::little) {
        if (format == SDL_PIXELFORMAT_XRGB8888) return Raster::Order::BlueFirst;
        if (format == SDL_PIXELFORMAT_XBGR8888) return Raster::Order::RedFirst;
    }
    return std::nullopt;
}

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

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlFailure("There is no display to draw on");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlHandle<SDL_Window, SDL_DestroyWindow> Window::Open(const std::string& title) {
    if (!HasDisplay()) throw std::runtime_error("There is no display to draw on");
    const int steps = StepsThatFitDisplay();
    SdlHandle<SDL_Window, SDL_DestroyWindow> window(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, steps * StepWidth,
                         steps * StepHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw SdlFailure("Cannot open a window");
    // X takes the picture as it is drawn here. SDL would otherwise pass it through a graphics driver, which may itself
    // draw on the processor, and pays for the whole window each time. Elsewhere that is the only way.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetWindowMinimumSize(window.get(), FewestSteps * StepWidth, FewestSteps * StepHeight);
    return window;
}

Window::Window(const std::string& title)
    : window(Open(title)),
      format(SDL_GetWindowPixelFormat(window.get())),
      copied(CopiedOrder(format)),
      renderer(copied.value_or(Raster::Order::RedFirst), Workers::CoresUpTo(MostDrawingThreads)) {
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
            // The desktop may have lost what was shown, and a new size leaves nothing on the screen.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) isShowing = false;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) isShowing = false;
            break;
    }
}

bool Window::IsShown() const {
    return !(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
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

bool Window::Show(const DrawList& list, bool isHurried) {
    renderer.SetHurried(isHurried);
    // A new size leaves the surface out of date, and this makes another.
    SDL_Surface* screen = SDL_GetWindowSurface(window.get());
    if (!screen) throw SdlFailure("Cannot draw in the window");
    const PixelSize size = Renderer::CanvasPixels(list.PixelsPerUnit());
    const std::optional<Raster::Target> direct = DirectTarget(*screen, size);
    if (!direct) return ShowCopied(list, *screen, isHurried);

    // The surface is the picture as last drawn. One that may have lost it, or is new, is drawn anew whole, bars and
    // all.
    picture = {};
    if (!isShowing || shownSize != size) damage.Forget();
    const auto [move, areas] = TakeChanges(list, isHurried);
    if (areas.empty()) return false;
    if (!isShowing || shownSize != size) SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    Renderer::Move(*direct, move.x, move.y);
    const std::vector<PixelRect> drawn = renderer.Redraw(list, areas, *direct);
    if (!isShowing || shownSize != size) {
        if (SDL_UpdateWindowSurface(window.get()) != 0) throw SdlFailure("Cannot show the window");
        isShowing = true;
        shownSize = size;
        return true;
    }
    const Vec2 corner = CanvasCorner();
    const PixelRect whole{0, 0, size.width, size.height};
    std::vector<SDL_Rect> shown;
    for (const PixelRect& area : move == Damage::Move{} ? std::span<const PixelRect>(drawn) : std::span(&whole, 1)) {
        shown.push_back({Saturate(corner.x) + area.x, Saturate(corner.y) + area.y, area.width, area.height});
    }
    if (!shown.empty()) SDL_UpdateWindowSurfaceRects(window.get(), shown.data(), static_cast<int>(shown.size()));
    return true;
}

// Where the surface takes the picture's bytes as they stand and the canvas lies wholly inside it, the picture is drawn
// straight into it, which saves copying each pixel drawn and a picture's memory.
std::optional<Raster::Target> Window::DirectTarget(SDL_Surface& screen, PixelSize size) const {
    if (!copied || screen.format->format != format || screen.format->BytesPerPixel != 4 || screen.pitch % 4 != 0) {
        return std::nullopt;
    }
    const Vec2 corner = CanvasCorner();
    const int left = Saturate(corner.x), top = Saturate(corner.y);
    if (left < 0 || top < 0 || left + size.width > screen.w || top + size.height > screen.h) return std::nullopt;
    auto* pixels = static_cast<Raster::Pixel*>(screen.pixels);
    const int pitch = screen.pitch / 4;
    return Raster::Target{pixels + static_cast<std::ptrdiff_t>(top) * pitch + left, pitch, size};
}

// Only the player's finger moves the whole picture, so a frame in no hurry is not looked at for a move.
Damage::Changes Window::TakeChanges(const DrawList& list, bool isHurried) {
    if (isHurried) return damage.TakeMoving(list);
    return {.areas = damage.Take(list)};
}

bool Window::ShowCopied(const DrawList& list, SDL_Surface& screen, bool isHurried) {
    // A picture at a new size is drawn anew whole.
    if (picture.size != Renderer::CanvasPixels(list.PixelsPerUnit())) damage.Forget();
    const auto [move, areas] = TakeChanges(list, isHurried);
    if (areas.empty() && isShowing) return false;
    Renderer::Move(Raster::TargetOf(picture), move.x, move.y);
    const std::vector<PixelRect> drawn = renderer.Redraw(list, areas, picture);
    const PixelRect whole{0, 0, picture.size.width, picture.size.height};
    if (isShowing) {
        CopyToScreen(screen, move == Damage::Move{} ? std::span<const PixelRect>(drawn) : std::span(&whole, 1));
        return true;
    }
    // Anew everywhere, bars included.
    SDL_FillRect(&screen, nullptr, SDL_MapRGB(screen.format, 0, 0, 0));
    CopyToScreen(screen, {&whole, 1});
    if (SDL_UpdateWindowSurface(window.get()) != 0) throw SdlFailure("Cannot show the window");
    isShowing = true;
    return true;
}

// What would lie outside the window is left out.
void Window::CopyToScreen(SDL_Surface& screen, std::span<const PixelRect> areas) const {
    const Vec2 corner = CanvasCorner();
    const int left = Saturate(corner.x), top = Saturate(corner.y);
    std::vector<SDL_Rect> shown;
    for (const PixelRect& area : areas) {
        const int x = std::max(area.x, -left), y = std::max(area.y, -top);
        const int width = std::min(area.Right(), screen.w - left) - x;
        const int height = std::min(area.Bottom(), screen.h - top) - y;
        if (width <= 0 || height <= 0) continue;
        const std::uint8_t* from = picture.bytes.data() + (y * picture.size.width + x) * 4;
        auto* to = static_cast<std::uint8_t*>(screen.pixels) + (top + y) * screen.pitch +
                   (left + x) * screen.format->BytesPerPixel;
        if (copied && screen.format->format == format) {
            for (int row = 0; row < height; ++row) {
                std::memcpy(to + row * screen.pitch, from + row * picture.size.width * 4,
                            static_cast<std::size_t>(width * 4));
            }
        } else {
            SDL_ConvertPixels(width, height,
                              copied == Raster::Order::BlueFirst ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32,
                              from, picture.size.width * 4, screen.format->format, to, screen.pitch);
        }
        shown.push_back({left + x, top + y, width, height});
    }
    if (!shown.empty()) SDL_UpdateWindowSurfaceRects(window.get(), shown.data(), static_cast<int>(shown.size()));
}

Vec2 Window::SizeInPixels() const {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window.get(), &width, &height);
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
    SDL_GetWindowSize(window.get(), &width, nullptr);
    const float pixelsPerPoint = SizeInPixels().x / static_cast<float>(std::max(1, width));
    return (ToVec2(x, y) * pixelsPerPoint - CanvasCorner()) * (1 / PixelsPerUnit());
}

}  // namespace Tarnvale
