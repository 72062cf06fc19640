#pragma once

namespace Tarnvale {
class Engine;
}

namespace Tarnvale::Hollowmere {

// Setting one of these environment variables switches its trace on. The tests of the real window and the benchmark read
// them.
inline constexpr const char* InputTraceVariable = "BRINDLEMARK_TRACE_INPUT";
inline constexpr const char* FrameTraceVariable = "BRINDLEMARK_TRACE_FRAMES";

// Logs the taps, back keys, changes of focus and the quit as the game receives them; never what is typed.
void TraceInput(Engine& engine);

// Logs, as each frame begins, how many have been shown.
void TraceFrames(Engine& engine);

}  // namespace Tarnvale::Hollowmere
