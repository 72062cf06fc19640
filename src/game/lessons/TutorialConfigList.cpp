/*
 * Reads and checks the list of tutorials with their start conditions, and can switch all its
 * entries on or off at once.
 */
#include "game/lessons/TutorialConfigList.h"

namespace Tarnvale::Hollowmere {

void TutorialConfig::Fields(FieldList& f) {
    f("isEnabled", isEnabled);
    f("passFTUE", passFTUE);
    f("tutorial", tutorial);
    f("target", target);
}

void TutorialConfigList::EnableAll() {
    for (TutorialConfig& item : items) item.isEnabled = true;
}

void TutorialConfigList::DisableAll() {
    for (TutorialConfig& item : items) item.isEnabled = false;
}

void TutorialConfigList::Validate(const ContentPlace& place) const {
    ContentPlace row = place;
    for (const TutorialConfig& item : items) {
        // Counted up before the check, on a copy of `place`: from row 0, the first item reports as
        // row 1.
        ++row.row;
        item.target.Validate(row);
    }
}

}  // namespace Tarnvale::Hollowmere
