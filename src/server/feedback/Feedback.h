#pragma once

#include <string>
#include <string_view>

#include "engine/net/Url.h"

namespace Tarnvale::Server {

// What a player says about the game, with what the game knows of the device, as one form sends it.
struct Feedback {
    std::string text;
    int rating = -1;
    std::string version;
    std::string operatingSystem;
    std::string processor;
    int memoryMegabytes = 0;
    std::string graphicsInterface;
    std::string graphicsDevice;
    int graphicsMemoryMegabytes = 0;
    std::string graphicsVendor;
    std::string model;

    // Its fields, in the form's order.
    FormFields ToForm() const;
    // Throws `Refusal` on a form that is not one of ours, or says too much.
    static Feedback FromForm(std::string_view body);
};

}  // namespace Tarnvale::Server
