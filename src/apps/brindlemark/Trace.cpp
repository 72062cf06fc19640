#include "apps/brindlemark/Trace.h"

#include "engine/base/Log.h"
#include "engine/host/Host.h"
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

void TraceFrames(Engine& engine) {
    engine.AddStep(Phase::Errands, engine.UntilEnded(),
                   [shown = std::make_shared<int>()] { Log::Info("Frames shown: {}", (*shown)++); });
}

}  // namespace Tarnvale::Hollowmere
