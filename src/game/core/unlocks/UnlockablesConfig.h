/*
 * Describes which trigger opens which tutorial, and derives an id from the trigger.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace Tarnvale::Hollowmere {

enum class UnlockTriggerType { FirstOpen, CompleteTutorial };
ENUM_NAMES(UnlockTriggerType, FirstOpen, CompleteTutorial);

// What opens a tutorial. Tutorials are given by name.
struct UnlockablesConfigElement {
    UnlockTriggerType triggerType = UnlockTriggerType::FirstOpen;
    std::string triggerTutorial;
    std::string unlockedTutorial;

    // Empty for `FirstOpen`, even if the row names a trigger tutorial.
    std::string TriggerValue() const {
        return triggerType == UnlockTriggerType::CompleteTutorial ? triggerTutorial : "";
    }

    // `CompleteTutorial` with the tutorial "Intro" gives "CompleteTutorial-Intro", and `FirstOpen`
    // gives "FirstOpen-". The unlocked tutorial is not part of it, so rows with the same trigger
    // share an id.
    std::string dataID() const { return std::string(EnumName(triggerType)) + "-" + TriggerValue(); }

    void Fields(FieldList& f) {
        f("triggerType", triggerType);
        f("triggerTutorial", triggerTutorial);
        f("unlockedTutorial", unlockedTutorial);
    }
};

struct UnlockablesConfig {
    std::vector<UnlockablesConfigElement> elements;

    void Fields(FieldList& f) { f("elements", elements); }
};

}  // namespace Tarnvale::Hollowmere
