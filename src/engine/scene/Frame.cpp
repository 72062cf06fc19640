/*
 * Answers from the `times` of the current engine, picking the game or the real value by clock; the
 * time scale is read and written in the same place.
 */
#include "engine/scene/Frame.h"

#include "engine/scene/Engine.h"

namespace Tarnvale::Frame {

float Delta(Clock clock) {
    const FrameTimes& times = Engine::Current().times;
    return static_cast<float>(clock == Clock::Game ? times.gameDelta : times.realDelta);
}

double Time(Clock clock) {
    const FrameTimes& times = Engine::Current().times;
    return clock == Clock::Game ? times.game : times.real;
}

float TimeScale() {
    return Engine::Current().times.scale;
}

void SetTimeScale(float scale) {
    Engine::Current().times.scale = scale;
}

}  // namespace Tarnvale::Frame
