#include "engine/host/WindowHost.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/draw/DrawList.h"
#include "engine/host/Machine.h"
#include "engine/host/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/World.h"

namespace Tarnvale {
namespace {

constexpr double ShortestFrame = 1.0 / 60;
constexpr double LongestGap = 5;

// What moves by itself, such as scenery, a pulsing button or a filling bar, reads as smooth when drawn this often, and
// each frame drawn costs the machine much of a picture. What follows the player's finger is drawn at the full rate
// for a while after each input.
constexpr double AmbientFrame = 1.0 / 20;
constexpr double AnsweringSeconds = 1;

// Unlike the standard steady clock, this one runs on while the machine sleeps.
double SecondsSinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Holds the frame rate down where vertical sync is missing, or faster than wanted.
class FramePacer {
public:
    // Seconds until the next frame is due, `period` after the last. A frame that input brought early starts the count
    // anew.
    double SecondsToNext(double period, double lastStart) {
        const double now = SecondsSinceBoot();
        due = std::max(std::min(due, lastStart) + period, now);
        return due - now;
    }

private:
    double due = 0;
};

}  // namespace

WindowHost::WindowHost(HostSetup setup, const std::string& title)
    : Host(std::move(setup)), window(std::make_unique<Window>(title)) {}

WindowHost::~WindowHost() = default;

void WindowHost::Run(Engine& engine, const std::function<void(DrawList&)>& draw) {
    DrawList list;
    FramePacer pacer;
    double lastFrame = SecondsSinceBoot();
    double lastInput = lastFrame;
    double lastShown = -LongestGap;
    double idleWait = 0;
    DateTime lastFrameTime = Now();
    Ref<Object> shownScene;

    while (!engine.IsQuitRequested()) {
        const std::vector<InputEvent> input = window->TakeInput(idleWait);
        if (SecondsSinceBoot() - lastFrame > LongestGap) LoseFocusAt(engine, lastFrameTime);
        if (window->IsClosed()) break;
        if (!window->IsShown()) {
            engine.SetFocus(false);
            window->WaitUntilShownOrClosed();
            continue;
        }

        // Time without focus is the game's to account for; no frame covers it.
        const double now = SecondsSinceBoot();
        const double seconds = engine.HasFocus().Value() ? now - lastFrame : ShortestFrame;
        lastFrame = now;
        lastFrameTime = Now();
        engine.SetFocus(true);
        engine.RunFrame(seconds, input);

        if (!input.empty()) lastInput = now;
        const bool isAnswering = now - lastInput < AnsweringSeconds;
        const double period = (isAnswering ? ShortestFrame : AmbientFrame) * verticalSyncCount;
        if (now - lastShown > period - ShortestFrame / 2) {
            if (Object& scene = World::Current().Scene(); shownScene.Get() != &scene) {
                window->BeginScene();
                shownScene = scene;
            }
            list.Reset(window->PixelsPerUnit());
            Guarded("drawing", [&] { draw(list); });
            if (window->Show(list, isAnswering)) {
                ++framesShown;
                lastShown = now;
            }
        }

        // While the player is idle, no frame runs between those drawn, unless input comes.
        const double untilNext = pacer.SecondsToNext(period, now);
        idleWait = isAnswering ? 0 : untilNext;
        if (isAnswering) std::this_thread::sleep_for(std::chrono::duration<double>(untilNext));
    }
    engine.Quit();
}

void WindowHost::LoseFocusAt(Engine& engine, DateTime time) {
    heldTime = time;
    engine.SetFocus(false);
    heldTime.reset();
}

DateTime WindowHost::Now() const {
    if (heldTime) return *heldTime;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::Epoch() + TimeSpan{std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

std::uint64_t WindowHost::RandomSeed() {
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 | entropy();
}

DeviceInfo WindowHost::Device() const {
    return {.model = Machine::Model(),
            .operatingSystem = Machine::OperatingSystem(),
            .processor = Machine::Processor(),
            .graphicsInterface = "Software",
            .graphicsDevice = SDL_GetCurrentVideoDriver(),
            .language = Machine::Language(),
            .memoryMegabytes = SDL_GetSystemRAM()};
}

void WindowHost::SetVerticalSyncCount(int count) {
    verticalSyncCount = std::max(1, count);
}

void WindowHost::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void WindowHost::SetTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

// SDL hands the address to the desktop's opener as one argument, with no shell between.
void WindowHost::OpenLink(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open a link: {}", SDL_GetError());
}

}  // namespace Tarnvale
