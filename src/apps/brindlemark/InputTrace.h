#pragma once

namespace Tarnvale {
class Engine;
}

namespace Tarnvale::Hollowmere {

// Setting this environment variable switches the trace on. The tests of the real window read it.
inline constexpr const char* InputTraceVariable = "BRINDLEMARK_TRACE_INPUT";

// Logs the taps, back keys, changes of focus and the quit as the game receives them; never what is typed.
void TraceInput(Engine& engine);

}  // namespace Tarnvale::Hollowmere
