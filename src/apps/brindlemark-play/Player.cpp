/*
 * Drives the game frame by frame on the simulated host, turning taps, drags and text into input
 * events. Every frame goes through Step, which also ends the engine once the game asks to quit. So
 * any frame may be the last: public calls first require a running game, and loops check again
 * between frames. The host outlives each engine, which lets its clock carry on across restarts.
 */
#include "apps/brindlemark-play/Player.h"

#include <cmath>

#include "apps/brindlemark-play/Paths.h"
#include "apps/brindlemark-play/PlayError.h"
#include "apps/brindlemark-play/Reach.h"
#include "engine/base/Numbers.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/ui/Pointer.h"

namespace Tarnvale::Play {
namespace {

using Kind = InputEvent::Kind;

constexpr int DragFrames = 15;

std::int64_t FramesIn(double seconds) {
    return Saturate<std::int64_t>(std::round(seconds * SimulatedHost::FramesPerSecond));
}

}  // namespace

Player::Player(PlayerSetup setup)
    : startGame(std::move(setup.startGame)), dice(setup.seed), host(std::move(setup.host), setup.now, setup.seed) {
    Start();
}

void Player::RunFrame() {
    RequireRunning();
    Step();
}

void Player::Wait(double seconds) {
    RequireRunning();
    for (std::int64_t left = FramesIn(seconds); left > 0 && IsRunning(); --left) Step();
}

Object& Player::Until(std::string_view path, double seconds) {
    // The path is checked before a frame is run, so an object that is already active costs none,
    // and 0 seconds still means one look. If several objects match, Find throws at once.
    for (std::int64_t left = FramesIn(seconds);; --left) {
        RequireRunning();
        if (IsActive(path)) return Find(path);
        if (left <= 0) throw PlayError("{} is not active after {} s", path, seconds);
        Step();
    }
}

void Player::Tap(std::string_view path) {
    RequireRunning();
    Tap(Find(path));
}

void Player::Tap(Object& object) {
    WaitWhileSettling(object);
    ScrollTo(object);
    // Judged after scrolling, on a fresh list of items, because scrolling changes both where the
    // object is and what covers it.
    if (const auto obstacle = ObstacleTo(object, Canvas::Items())) {
        throw PlayError("Cannot tap {}: {}", object.Path(), *obstacle);
    }
    Tap(object.CanvasRect().Center());
}

void Player::WaitWhileSettling(const Object& object) {
    for (std::int64_t left = FramesIn(Pointer::DoubleTapSeconds); left > 0 && IsRunning(); --left) {
        if (!Pointer::Current().IsSettling(object)) return;
        Step();
    }
}

void Player::Tap(Vec2 point) {
    RequireRunning();
    Send({Kind::PointerDown, point});
    Send({Kind::PointerUp, point});
}

void Player::Drag(Vec2 from, Vec2 to) {
    RequireRunning();
    Send({Kind::PointerDown, from});
    // Counts from 1, as the press already happened at the start, and the last move, 15/15, lands
    // exactly on the end. A drag takes 17 frames with press and release.
    for (int frame = 1; frame <= DragFrames; ++frame) {
        Send({Kind::PointerMove, Lerp(from, to, static_cast<float>(frame) / DragFrames)});
    }
    Send({Kind::PointerUp, to});
}

void Player::Back() {
    RequireRunning();
    Send({Kind::Back});
}

void Player::Type(std::string text) {
    RequireRunning();
    if (!host.isTextInputOn) throw PlayError("No text field has focus; tap one first");
    Send({.kind = Kind::Text, .text = std::move(text)});
}

void Player::Away(double seconds) {
    RequireRunning();
    // Focus must go before the clock jumps and come back after it, so that the engine sees the
    // time as spent away.
    engine->SetFocus(false);
    host.Skip(seconds);
    engine->SetFocus(true);
    Step();
}

void Player::Restart(double seconds) {
    Quit();
    host.Skip(seconds);
    Start();
}

void Player::Crash(double seconds) {
    // Dropping the engine first means that the Quit inside Restart finds none, so the game gets no
    // chance to close properly.
    engine.reset();
    Restart(seconds);
}

void Player::Quit() {
    if (engine) engine->Quit();
    engine.reset();
}

void Player::RequireRunning() const {
    if (!IsRunning()) throw PlayError("The game has quit; restart starts it again");
}

void Player::Shot(const std::string& file) {
    RequireRunning();
    DrawList list(PixelsPerUnit);
    Canvas::Draw(list);
    renderer.SavePng(list, file);
}

int Player::Roll(int count) {
    // A linear congruential step, whose high bits are good enough to choose inputs by.
    dice = dice * 6364136223846793005u + 1442695040888963407u;
    // Scales the upper 32 bits to the range: with a count of 6, upper bits of 0x80000000 give 3.
    return static_cast<int>((dice >> 32) * static_cast<std::uint64_t>(count) >> 32);
}

void Player::Start() {
    // The engine must exist before the game is started in it.
    engine.emplace(host);
    startGame();
    Step();
}

void Player::Step(std::span<const InputEvent> input) {
    // A tap or drag may send more events after the frame that ended the game; they are dropped
    // here.
    if (!engine) return;
    host.RunFrame(input);
    // Waits until the frame has returned, so the engine is not destroyed while it runs.
    if (engine->IsQuitRequested()) Quit();
}

}  // namespace Tarnvale::Play
