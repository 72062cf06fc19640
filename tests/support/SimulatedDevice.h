#pragma once

#include <stdexcept>

#include "engine/host/SimulatedHost.h"
#include "engine/scene/Engine.h"
#include "support/TempDirectory.h"

namespace Tarnvale {

// One run of an engine on a data directory, for tests that need a server's address or several devices in turn.
struct SimulatedDevice {
    explicit SimulatedDevice(const TempDirectory& data, std::string serverUrl = {})
        : host({data.Path(), std::move(serverUrl)}, DateTime::From(2027, 1, 4, 9), 1), engine(host) {}

    // Throws when a second of frames does not bring it about.
    template <class Condition>
    void RunUntil(Condition holds) {
        for (int frame = 0; !holds(); ++frame) {
            if (frame == SimulatedHost::FramesPerSecond) throw std::runtime_error("No answer came");
            host.RunFrame();
        }
    }

    SimulatedHost host;
    Engine engine;
};

}  // namespace Tarnvale
