#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"

namespace Tarnvale {

struct DeviceInfo {
    std::string model;
    std::string operatingSystem;
    std::string processor;
    std::string graphicsInterface;
    std::string graphicsDevice;
    std::string language;
    int memoryMegabytes = 0;
};

struct HostSetup {
    std::string dataDirectory;
    std::string serverUrl;  // empty: the services run in this process
};

// All that the engine gets from the outside: a real window, or the simulation that tests and the play tool run on.
class Host {
public:
    explicit Host(HostSetup setup);
    virtual ~Host() = default;

    // That of the running engine.
    static Host& Current();

    // The baked assets, beside the directory that holds this program.
    static const std::string& AssetDirectory();

    // The version of this build, such as "1.0.0".
    static std::string Version();
    static std::string ApplicationId() { return "com.tarnvale.brindlemark"; }
    // Any build but the release one.
    static bool IsDevelopmentBuild();

    const std::string& DataDirectory() const { return setup.dataDirectory; }
    const std::string& ServerUrl() const { return setup.serverUrl; }

    // The device's clock, in UTC.
    virtual DateTime Now() const = 0;

    // Asked once in each run of the engine.
    virtual std::uint64_t RandomSeed() = 0;

    // A simulated run is repeatable: it opens no device, and its frames wait for service calls.
    virtual bool IsSimulated() const = 0;

    virtual DeviceInfo Device() const = 0;

    // 1 is sixty frames a second, 2 is thirty.
    virtual void SetVerticalSyncCount(int count) = 0;
    virtual void KeepScreenAwake() {}
    // Whether typing reaches the game as text, and a phone shows its keyboard. Off until a text field asks.
    virtual void SetTextInput(bool on) = 0;

    virtual void OpenLink(const std::string& address) = 0;

private:
    HostSetup setup;
};

}  // namespace Tarnvale
