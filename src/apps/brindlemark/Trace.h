#pragma once

namespace Tarnvale {
class Engine;
class WindowHost;
}  // namespace Tarnvale

namespace Tarnvale::Hollowmere {

// Setting one of these environment variables switches its trace on. The tests of the real window and the benchmark read
// them.
inline constexpr const char* InputTraceVariable = "BRINDLEMARK_TRACE_INPUT";
inline constexpr const char* FrameTraceVariable = "BRINDLEMARK_TRACE_FRAMES";

// Logs the taps, back keys, changes of focus and the quit as the game receives them; never what is typed.
void TraceInput(Engine& engine);

// Logs, as the frame after each shown one begins, how many have been shown. Frames that change nothing on screen are
// not shown.
void TraceFrames(Engine& engine, const WindowHost& host);

}  // namespace Tarnvale::Hollowmere
