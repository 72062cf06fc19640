#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/host/InputEvent.h"
#include "engine/reactive/Reactive.h"
#include "engine/reactive/Subject.h"

namespace Tarnvale {

class Host;
class World;

// The steps of a frame that the engine's systems hook into, in order. Start calls and updates follow `Input`, and
// destruction follows `EndOfFrame`. Layout and drawing come last, when the host asks for a picture.
enum class Phase { Errands, Input, Timers, Tweens, Animation, EndOfFrame, Storage };

struct FrameTimes {
    double game = 0;
    double real = 0;
    double gameDelta = 0;
    double realDelta = 0;
    float scale = 1;
};

// One run of the game. The host drives it; there is one at a time, on the main thread.
// Destroying it calls nothing of the game: without `Quit` first, that is a crash.
class Engine {
public:
    explicit Engine(Host& host);
    ~Engine();

    static Engine& Current();

    void RunFrame(double seconds, std::span<const InputEvent> input = {});
    void SetFocus(bool focus);
    // A focus loss, then the quit calls. What they ask to be stored is stored at once.
    void Quit();

    // Asks the host to quit after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    Host& GetHost() const { return host; }
    std::span<const InputEvent> Input() const { return input; }
    const Reactive<bool>& HasFocus() const { return hasFocus; }
    const Subject<>& OnQuit() const { return onQuit; }

    // Runs `step` in that phase of every frame. `Phase::Storage` also runs after a focus loss and after the quit calls.
    void AddStep(Phase phase, Lifetime owner, std::function<void()> step);

    // For the engine's own systems and what else is kept in a slot.
    const Lifetime& UntilEnded() { return life.Current(); }

    // The one T of this run, made on first use. What other programs keep in statics is kept here, so that a test can
    // end the game and start a fresh one.
    template <class T>
    T& Slot() {
        static const std::size_t index = NextSlotIndex();
        if (index >= slots.size() || !slots[index]) FillSlot(index, std::make_shared<T>());
        return *static_cast<T*>(slots[index]);
    }

    FrameTimes times;

private:
    friend class World;

    static std::size_t NextSlotIndex();
    void FillSlot(std::size_t index, std::shared_ptr<void> value);
    void Run(Phase phase);

    Host& host;
    Scope life;
    std::unique_ptr<World> world;
    std::vector<void*> slots;
    std::vector<std::shared_ptr<void>> slotValues;
    std::array<Subject<>, static_cast<std::size_t>(Phase::Storage) + 1> steps;
    std::span<const InputEvent> input;
    Reactive<bool> hasFocus{true};
    Subject<> onQuit;
    bool quitRequested = false;
};

template <class T>
T& Slot() {
    return Engine::Current().Slot<T>();
}

}  // namespace Tarnvale
