/*
 * Writes input events, focus changes, quitting and the count of shown frames to the log by hooking
 * into the engine's steps and subjects. Every hook is bound to the engine's own lifetime and keeps
 * references to the engine or the host, so both must outlive those hooks.
 */
#include "apps/brindlemark/Trace.h"

#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/host/WindowHost.h"
#include "engine/scene/Engine.h"

namespace Tarnvale::Hollowmere {

void TraceInput(Engine& engine) {
    engine.AddStep(Phase::Input, engine.UntilEnded(), [&engine] {
        for (const auto& [kind, position, wheel, text] : engine.Input()) {
            if (kind == InputEvent::Kind::PointerDown) Log::Info("Input: down {:.0f} {:.0f}", position.x, position.y);
            if (kind == InputEvent::Kind::PointerUp) Log::Info("Input: up {:.0f} {:.0f}", position.x, position.y);
            if (kind == InputEvent::Kind::Back) Log::Info("Input: back");
        }
    });
    engine.HasFocus().Subscribe(engine.UntilEnded(), [&engine](bool hasFocus) {
        Log::Info("Input: focus {} at {}", hasFocus ? "gained" : "lost", engine.GetHost().Now().ToString());
    });
    engine.OnQuit().Subscribe(engine.UntilEnded(), [] { Log::Info("Input: quit"); });
}

void TraceFrames(Engine& engine, const WindowHost& host) {
    // The lambda is not mutable, so the last logged count sits behind a shared pointer; it starts
    // at 0, which keeps the log quiet until a first frame is shown.
    engine.AddStep(Phase::Errands, engine.UntilEnded(), [&host, logged = std::make_shared<int>()] {
        if (host.FramesShown() == *logged) return;
        *logged = host.FramesShown();
        Log::Info("Frames shown: {}", *logged);
    });
}

}  // namespace Tarnvale::Hollowmere
