/*
 * Keeps time as a start plus a count of frames, so equal calls give equal times whatever the real
 * clock says.
 */
#include "engine/host/SimulatedHost.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace Tarnvale {

SimulatedHost::SimulatedHost(HostSetup setup, DateTime start, std::uint64_t seed)
    : Host(std::move(setup)), start(start), seed(seed) {}

void SimulatedHost::RunFrame(std::span<const InputEvent> input) {
    // Counted first, so that during the first frame the clock already reads a sixtieth of a second
    // past the start.
    ++frames;
    Engine::Current().RunFrame(1.0 / FramesPerSecond, input);
}

void SimulatedHost::Skip(double seconds) {
    start = start + TimeSpan::FromSeconds(seconds);
}

DateTime SimulatedHost::Now() const {
    // Worked out from the whole count, 90 frames giving 1.5 seconds, so rounding does not add up
    // over frames.
    return start + TimeSpan::FromSeconds(static_cast<double>(frames) / FramesPerSecond);
}

DeviceInfo SimulatedHost::Device() const {
    return {"Simulated", "Linux", "Simulated", "none", "none", "English", 1024};
}

void SimulatedHost::OpenLink(const std::string& address) {
    Log::Info("Link: {}", address);
    openedLinks.push_back(address);
}

}  // namespace Tarnvale
