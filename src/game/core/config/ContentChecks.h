#pragma once

#include <functional>
#include <string>

// The checks of the content that the folders above the kernel own, run once the whole content has loaded. Each
// folder registers its own from its folder before the content loads, so that the loading names none of them. A check
// reads what it needs through `Configurations` and throws ContentError, naming the file, the row and the field.
namespace Tarnvale::Hollowmere::ContentChecks {

// A check registered again under its name takes the place of the earlier one.
void Register(const std::string& name, std::function<void()> check);
// In the order of registration.
void RunAll();

}  // namespace Tarnvale::Hollowmere::ContentChecks
