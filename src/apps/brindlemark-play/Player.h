#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/OffscreenRenderer.h"
#include "engine/host/SimulatedHost.h"
#include "engine/scene/Engine.h"
#include "scenes/Game.h"

namespace Tarnvale {
class Object;
}

namespace Tarnvale::Play {

struct PlayerSetup {
    HostSetup host;
    std::uint64_t seed = 1;
    DateTime now = DateTime::From(2027, 1, 4, 9);
    std::function<void()> startGame = Hollowmere::StartGame;
};

// Runs the game on a simulated clock and works it as a player would. What cannot be done throws PlayError.
// Paths.h finds objects and Screen.h reads what they show. Destroying the player without `Quit` is a crash of the game.
class Player {
public:
    static constexpr double DefaultPatience = 30;
    static constexpr float PixelsPerUnit = 0.5f;

    // Starts the game and runs the frame that loads its first scene.
    explicit Player(PlayerSetup setup);

    void RunFrame();
    void Wait(double seconds);
    // Runs frames until the object is active.
    Object& Until(std::string_view path, double seconds = DefaultPatience);

    // Scrolls the object into view first. Throws if something else would take the tap or the control is disabled.
    void Tap(std::string_view path);
    void Tap(Object& object);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Back();
    void Type(std::string text);

    // Each lets the seconds pass with no frame running; negative ones put the clock back.
    void Away(double seconds);
    void Restart(double seconds = 0);
    void Crash(double seconds = 0);

    // As if the window were closed. Once the game has quit, also by itself, only `Restart` and `Crash` go on.
    void Quit();
    bool IsRunning() const { return engine.has_value(); }
    void RequireRunning() const;

    // Draws the frame into a PNG.
    void Shot(const std::string& file);

    // From 0 to count - 1, by the seed. The game's own dice are left alone.
    int Roll(int count);

    SimulatedHost& GetHost() { return host; }
    OffscreenRenderer& GetRenderer() { return renderer; }

private:
    void Start();
    void Step(std::span<const InputEvent> input = {});
    // As a player who sees a screen open over the control waits before tapping it.
    void WaitWhileSettling(const Object& object);
    void Send(const InputEvent& event) { Step({&event, 1}); }

    std::function<void()> startGame;
    std::uint64_t dice;
    OffscreenRenderer renderer;
    SimulatedHost host;
    std::optional<Engine> engine;
};

}  // namespace Tarnvale::Play
