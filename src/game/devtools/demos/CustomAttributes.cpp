/*
 * Turns the two attribute records into a line for the log and hands their members, by name, to a
 * FieldList.
 */
#include "game/devtools/demos/CustomAttributes.h"

#include <fmt/core.h>

#include "game/services/LogText.h"

namespace Tarnvale::Tools::RemoteConfig::Demo {

std::string CustomUserAttributes::ToString() const {
    return fmt::format("name {} | age {} | hasCreditCard {}", name, age, LogText::Of(hasCreditCard));
}

// The quoted names are what the list receives, so renaming a member does not change its key, and
// changing a key needs an edit here.
void CustomUserAttributes::Fields(FieldList& f) {
    f("name", name);
    f("age", age);
    f("hasCreditCard", hasCreditCard);
}

std::string CustomAppAttributes::ToString() const {
    return fmt::format("latestStageID {} | level {} | hasDefeatedBoss {}", latestStageID, level,
                       LogText::Of(hasDefeatedBoss));
}

void CustomAppAttributes::Fields(FieldList& f) {
    f("latestStageID", latestStageID);
    f("level", level);
    f("hasDefeatedBoss", hasDefeatedBoss);
}

}  // namespace Tarnvale::Tools::RemoteConfig::Demo
