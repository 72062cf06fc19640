#pragma once

#include <span>
#include <vector>

#include "engine/host/Host.h"
#include "engine/host/InputEvent.h"

namespace Tarnvale {

// A host without a window, whose clock moves only when it is told to.
class SimulatedHost : public Host {
public:
    static constexpr int FramesPerSecond = 60;

    SimulatedHost(HostSetup setup, DateTime start, std::uint64_t seed);

    // One frame of the running engine.
    void RunFrame(std::span<const InputEvent> input = {});

    // Moves the clock, also backwards, without running a frame.
    void Skip(double seconds);

    DateTime Now() const override;
    std::uint64_t RandomSeed() override { return seed++; }
    bool IsSimulated() const override { return true; }
    DeviceInfo Device() const override;
    void SetVerticalSyncCount(int count) override { verticalSyncCount = count; }
    void SetTextInput(bool on) override { isTextInputOn = on; }
    void OpenLink(const std::string& address) override;

    int verticalSyncCount = 1;
    bool isTextInputOn = false;
    std::vector<std::string> openedLinks;

private:
    DateTime start;
    std::int64_t frames = 0;
    std::uint64_t seed;
};

}  // namespace Tarnvale
