#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tarnvale::Platform {

// The player's account with the platform: a random id and secret in account.json, which only its owner can read.
// The same file in another data directory is the same player on another device.
class DeviceAccount {
public:
    // Makes the account when there is none. Nothing when it cannot be stored, since it would not outlast this run.
    static std::optional<DeviceAccount> LoadOrCreate();

    const std::string& Id() const { return id; }

    // Proves the id to the service named `audience`. It gives away neither the secret nor another service's code.
    std::string AuthCode(std::string_view audience) const;

private:
    DeviceAccount(std::string id, std::string secret) : id(std::move(id)), secret(std::move(secret)) {}

    std::string id;
    std::string secret;
};

// A random id of this data directory, in the form 8-4-4-4-12.
std::string DeviceUniqueIdentifier();

}  // namespace Tarnvale::Platform
