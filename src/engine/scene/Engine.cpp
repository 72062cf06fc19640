/*
 * Drives one run of the game: each frame advances the clocks, then runs the phases in a fixed
 * order with the world's own work between them. A phase is a subject whose subscribers are its
 * steps. Systems live in slots, made on first use and found by an index for their type.
 */
#include "engine/scene/Engine.h"

#include <stdexcept>

#include "engine/base/Guarded.h"
#include "engine/scene/World.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Pointer.h"

namespace Tarnvale {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(Host& host) : host(host), world(std::make_unique<World>()) {
    if (current) throw std::logic_error("Only one engine can run at a time");
    // Set before the slots are filled, so that their constructors can already reach this engine.
    current = this;
    Slot<Pointer>();
    Slot<BackKey>();
}

Engine::~Engine() {
    life.End();
    world.reset();
    // Newest first, since a slot may lean on those that it asked for when it was made.
    while (!slotValues.empty()) {
        const auto value = std::move(slotValues.back());
        slotValues.pop_back();
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running");
    return *current;
}

void Engine::RunFrame(double seconds, std::span<const InputEvent> input) {
    times.realDelta = seconds;
    // Only game time is scaled: 0.02 seconds at scale 0.5 add 0.02 to real time and 0.01 to game
    // time.
    times.gameDelta = seconds * times.scale;
    times.real += times.realDelta;
    times.game += times.gameDelta;
    this->input = input;

    Run(Phase::Errands);
    Run(Phase::Input);
    world->StartComponents();
    world->UpdateComponents();
    Run(Phase::Timers);
    Run(Phase::Tweens);
    Run(Phase::Animation);
    Run(Phase::EndOfFrame);
    world->DestroyDoomed();
    world->LoadRequestedScene();
    Run(Phase::Storage);

    // The span does not own its events, so it is not kept beyond the frame.
    this->input = {};
}

void Engine::SetFocus(bool focus) {
    // After an earlier focus loss, `Quit` therefore announces none again, but still runs the
    // storage phase itself.
    if (focus == hasFocus.Value()) return;
    world->AnnounceFocus(focus);
    Guarded("a change of focus", [&] { hasFocus.Set(focus); });
    if (!focus) Run(Phase::Storage);
}

void Engine::Quit() {
    SetFocus(false);
    world->AnnounceQuit();
    Guarded("the quit", [&] { onQuit.Emit(); });
    Run(Phase::Storage);
}

void Engine::AddStep(Phase phase, Lifetime owner, std::function<void()> step) {
    // Each step is guarded by itself, so one that throws does not keep the later ones from
    // running.
    steps[static_cast<std::size_t>(phase)].Subscribe(std::move(owner),
                                                     [step = std::move(step)] { Guarded("a frame step", step); });
}

void Engine::Run(Phase phase) {
    steps[static_cast<std::size_t>(phase)].Emit();
}

std::size_t Engine::NextSlotIndex() {
    // Counts for the whole process, so a type keeps its index from one engine to the next.
    static std::size_t next = 0;
    return next++;
}

void Engine::FillSlot(std::size_t index, std::shared_ptr<void> value) {
    // Index 4 in a list of 2 grows it to 5; the new places stay null until their types are asked
    // for.
    if (index >= slots.size()) slots.resize(index + 1);
    slots[index] = value.get();
    // Added once the value is built, so slots that its constructor asked for come earlier and are
    // destroyed later.
    slotValues.push_back(std::move(value));
}

}  // namespace Tarnvale
