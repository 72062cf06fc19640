/*
 * Drives the simulated host under the engine, turning seconds into whole frames.
 */
#include "support/EngineTest.h"

#include "engine/base/Numbers.h"

namespace Tarnvale {

EngineTest::EngineTest()
    : host({dataDirectory.Path()}, DateTime::From(2027, 1, 4, 9), 1), engine(std::in_place, host) {}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) host.RunFrame();
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(Saturate(seconds * SimulatedHost::FramesPerSecond + 0.5));
}

void EngineTest::ReplaceEngine() {
    // The old engine is destroyed before the new one is built, so two never share the host.
    engine.emplace(host);
}

}  // namespace Tarnvale
