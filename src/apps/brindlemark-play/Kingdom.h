#pragma once

#include <string>

#include "engine/assets/Json.h"

namespace Tarnvale::Play {

// A kingdom as tests/saves/ write it: each entry of the save as plain JSON. Beside them "lessonsAhead" may name those
// lessons of assets/data/TutorialConfigList.json that the kingdom has yet to take: every other listed lesson then
// counts as completed, so that a lesson added to the list starts in no kingdom that was written before it.
// Answers the save file's text, each entry as the game stores it.
std::string SaveOfKingdom(const Json& kingdom);

}  // namespace Tarnvale::Play
