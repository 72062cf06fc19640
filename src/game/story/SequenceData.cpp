/*
 * Lists the fields of a sequence element and its payloads under the names by which a `FieldList`
 * knows them. `SequenceData` lists its payloads as fields, and each payload lists its own.
 */
#include "game/story/SequenceData.h"

namespace Tarnvale::Hollowmere {

void SequenceDialog::Fields(FieldList& f) {
    f("character", character);
    f("expression", expression);
    f("alignment", alignment);
    f("text", text);
    f("useBackground", useBackground);
}

void SequenceCamera::Fields(FieldList& f) {
    f("cameraTarget", cameraTarget);
    f("isFromBottom", isFromBottom);
    f("duration", duration);
}

void SequenceFade::Fields(FieldList& f) {
    f("fadeType", fadeType);
    f("fadeColor", fadeColor);
    f("duration", duration);
}

void SequenceShowObject::Fields(FieldList& f) {
    f("objectTemplate", objectTemplate);
    f("useDuration", useDuration);
    f("duration", duration);
    f("waitForNextSequence", waitForNextSequence);
}

void SequenceWait::Fields(FieldList& f) {
    f("useDuration", useDuration);
    f("duration", duration);
}

// The payloads are listed whatever the `type`, so unused ones are visited too. The strings are the
// record's names, separate from the members: changing one means changing the data with it.
void SequenceData::Fields(FieldList& f) {
    f("type", type);
    f("dialogue", dialogue);
    f("camera", camera);
    f("fade", fade);
    f("showObject", showObject);
    f("wait", wait);
    f("customEvent", customEvent);
    f("response", response);
    f("sfx", sfx);
}

}  // namespace Tarnvale::Hollowmere
