#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/base/Color.h"

namespace Tarnvale::Hollowmere {

enum class SequenceType { Dialog, CameraEvent, Fade, ShowObject, Wait, CustomEvent, Response, PlaySfx };
ENUM_NAMES(SequenceType, Dialog, CameraEvent, Fade, ShowObject, Wait, CustomEvent, Response, PlaySfx);

enum class DialoguePortraitAlignment { Left, Right };
ENUM_NAMES(DialoguePortraitAlignment, Left, Right);

enum class CameraTarget {
    Castle,
    // clang-format off
    District1, District2, District3, District4, District5, District6, District7, District8, District9, District10,
    // clang-format on
};
ENUM_NAMES(CameraTarget, Castle, District1, District2, District3, District4, District5, District6, District7, District8,
           District9, District10);

// `FadeIn` covers the screen, and `FadeOut` uncovers it.
enum class FadeType { FadeIn, FadeOut };
ENUM_NAMES(FadeType, FadeIn, FadeOut);

struct SequenceDialog {
    std::string character;
    std::string expression;
    DialoguePortraitAlignment alignment = DialoguePortraitAlignment::Left;
    std::string text;  // a term
    bool useBackground = true;

    void Fields(FieldList& f);
};

struct SequenceCamera {
    CameraTarget cameraTarget = CameraTarget::Castle;
    bool isFromBottom = false;  // for the castle only
    float duration = 0;

    void Fields(FieldList& f);
};

struct SequenceFade {
    FadeType fadeType = FadeType::FadeIn;
    Color fadeColor;
    float duration = 0;

    void Fields(FieldList& f);
};

// With neither flag the sequence goes on at once, and the object stays.
struct SequenceShowObject {
    std::string objectTemplate;
    bool useDuration = false;
    float duration = 0;
    bool waitForNextSequence = true;

    void Fields(FieldList& f);
};

// Without a duration it waits for a call of `NextSequence`.
struct SequenceWait {
    bool useDuration = false;
    float duration = 0;

    void Fields(FieldList& f);
};

struct SequenceCustomEvent {
    std::string action;  // the name of a shared event

    void Fields(FieldList& f) { f("action", action); }
};

struct SequenceResponse {
    std::string response;  // one of the `responses` that the scene gives its sequence player

    void Fields(FieldList& f) { f("response", response); }
};

struct SequenceSfx {
    std::string sfxName;

    void Fields(FieldList& f) { f("sfxName", sfxName); }
};

// One element of a sequence. Only the payload that matches `type` is read.
struct SequenceData {
    SequenceType type = SequenceType::Dialog;
    SequenceDialog dialogue;
    SequenceCamera camera;
    SequenceFade fade;
    SequenceShowObject showObject;
    SequenceWait wait;
    SequenceCustomEvent customEvent;
    SequenceResponse response;
    SequenceSfx sfx;

    void Fields(FieldList& f);
};

}  // namespace Tarnvale::Hollowmere
