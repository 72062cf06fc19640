#pragma once

#include "engine/assets/Fields.h"

namespace PlumeAssets {

// The settings of the shared variables and events, from settings/PlumeSettings.json when there is one.
struct PlumeSettings {
    bool showDebugWhenEventRaised = false;

    static PlumeSettings& Instance();

    void Fields(Tarnvale::FieldList& f) { f("showDebugWhenEventRaised", showDebugWhenEventRaised); }
};

}  // namespace PlumeAssets
