#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/host/SimulatedHost.h"
#include "engine/scene/Engine.h"
#include "engine/scene/World.h"
#include "support/TempDirectory.h"
#include "support/TestLog.h"

namespace Tarnvale {

// A running engine with an empty scene, a data directory of its own and a clock that moves with the frames.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    Object& Scene() { return World::Current().Scene(); }
    const Lifetime& Forever() { return engine->UntilEnded(); }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    // Drops the engine without any quit step, and makes a new one on the same data directory.
    void ReplaceEngine();

    TempDirectory dataDirectory;
    SimulatedHost host;
    std::optional<Engine> engine;
};

}  // namespace Tarnvale
