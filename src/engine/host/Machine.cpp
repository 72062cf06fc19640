/*
 * Asks Linux afresh at each call, through files under /sys and /proc, uname and the C library's
 * locale data, and keeps nothing between calls.
 */
#include "engine/host/Machine.h"

#include <fmt/core.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/utsname.h>

#include <fstream>

namespace Tarnvale::Machine {
namespace {

constexpr const char* Unknown = "unknown";

}  // namespace

std::string Model() {
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string name;
    return std::getline(file, name) && !name.empty() ? name : Unknown;
}

std::string OperatingSystem() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {} {}", system.sysname, system.release, system.machine) : Unknown;
}

std::string Processor() {
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        // For "model name", a tab, then ": X", the separator is found at 11 and the value starts
        // at 13. The first such line answers for all cores.
        const std::size_t separator = line.find(": ");
        if (line.starts_with("model name") && separator != std::string::npos) return line.substr(separator + 2);
    }
    return Unknown;
}

std::string Language() {
    std::string name;
    // The empty name takes the locale from the environment, without changing the program's own.
    // The name is copied before the locale that owns it is freed.
    if (const locale_t locale = newlocale(LC_ADDRESS_MASK, "", nullptr)) {
        name = nl_langinfo_l(_NL_ADDRESS_LANG_NAME, locale);
        freelocale(locale);
    }
    return name.empty() ? "English" : name;
}

}  // namespace Tarnvale::Machine
