/*
 * Starts SDL's video, then makes a window and an OpenGL renderer for it, either sized to the
 * desktop or hidden for offscreen drawing. Both constructors start video first, as a member, and
 * then go through `Open`. A failure at any step throws, and the members already built are undone
 * in reverse order.
 */
#include "engine/draw/GraphicsDevice.h"

#include <algorithm>
#include <string_view>

namespace Tarnvale {
namespace {

// A window's size is a whole number of these, which gives it the canvas's shape.
constexpr int StepWidth = 9;
constexpr int StepHeight = 16;
constexpr int FewestSteps = 20;
constexpr int MostSteps = 120;

// Leaves room for the title bar.
constexpr int PercentOfDisplay = 92;

// On 1920 by 1040 usable units, min(213, 65) is 65 steps, and 92 percent of that is 59: a window
// of 531 by 944. If the bounds cannot be read, `usable` stays zero and the clamp gives the fewest
// steps.
int StepsThatFitDisplay() {
    SDL_Rect usable{};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int steps = std::min(usable.w / StepWidth, usable.h / StepHeight) * PercentOfDisplay / 100;
    return std::clamp(steps, FewestSteps, MostSteps);
}

// Where there is no display, SDL falls back on drivers that show nothing.
bool HasDisplay() {
    // Needs video already started, as SDL names no driver before that.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

}  // namespace

GraphicsDevice::Video::Video(const char* driver) {
    const bool handlesSignals = driver == nullptr;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, handlesSignals ? "0" : "1");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Override priority makes this win over a driver named in the environment, which an ordinary
    // hint would not.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlFailure("There is no display to draw on");
}

GraphicsDevice::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GraphicsDevice::GraphicsDevice(const std::string& title) : video(nullptr) {
    if (!HasDisplay()) throw std::runtime_error("There is no display to draw on");
    const int steps = StepsThatFitDisplay();
    Open(title, steps * StepWidth, steps * StepHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window.get(), FewestSteps * StepWidth, FewestSteps * StepHeight);
}

GraphicsDevice::GraphicsDevice(OffscreenTag) : video("offscreen") {
    Open("", StepWidth, StepHeight, SDL_WINDOW_HIDDEN);
}

void GraphicsDevice::Open(const std::string& title, int width, int height, Uint32 flags) {
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  flags | SDL_WINDOW_OPENGL));
    if (!window) throw SdlFailure("Cannot open a window with OpenGL");
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer) throw SdlFailure("Cannot draw with OpenGL");
}

}  // namespace Tarnvale
