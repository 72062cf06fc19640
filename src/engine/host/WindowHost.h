#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/Host.h"

namespace Tarnvale {

class DrawList;
class Engine;
class Window;

// The host of a real run: a desktop window, its mouse and keys, and the machine's clocks.
class WindowHost final : public Host {
public:
    // Opens the window; throws std::runtime_error where there can be none.
    WindowHost(HostSetup setup, const std::string& title);
    ~WindowHost() override;

    // Runs frames, each pictured by `draw`, until the window is closed or the game asks to quit; then quits the engine.
    // A frame that changes nothing on screen is not shown.
    void Run(Engine& engine, const std::function<void(DrawList&)>& draw);

    int FramesShown() const { return framesShown; }

    DateTime Now() const override;
    std::uint64_t RandomSeed() override;
    bool IsSimulated() const override { return false; }
    DeviceInfo Device() const override;
    void SetVerticalSyncCount(int count) override;
    void KeepScreenAwake() override;
    void SetTextInput(bool on) override;
    void OpenLink(const std::string& address) override;

private:
    void LoseFocusAt(Engine& engine, DateTime time);

    std::unique_ptr<Window> window;
    std::optional<DateTime> heldTime;
    int verticalSyncCount = 1;
    int framesShown = 0;
};

}  // namespace Tarnvale
