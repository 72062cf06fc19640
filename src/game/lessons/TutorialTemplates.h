#pragma once

#include <string>
#include <vector>

#include "engine/scene/Templates.h"

// The templates that are tutorials. A tutorial's id is its template's name, which is saved: never rename one.
namespace Tarnvale::Hollowmere::TutorialTemplates {

void Register(std::string name, Templates::Builder build);
// In the order of registration.
const std::vector<std::string>& Names();
bool Exists(const std::string& name);

}  // namespace Tarnvale::Hollowmere::TutorialTemplates
