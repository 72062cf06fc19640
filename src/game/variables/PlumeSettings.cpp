/*
 * Keeps the settings in an engine slot, so that each caller of `Instance` shares and can change
 * the same object.
 */
#include "game/variables/PlumeSettings.h"

#include "engine/assets/Content.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"

namespace PlumeAssets {
namespace {

using namespace Tarnvale;

struct LoadedSettings {
    LoadedSettings() {
        constexpr auto File = "settings/PlumeSettings.json";
        const Content content(Host::AssetDirectory());
        // Without the file, the defaults of `PlumeSettings` stand.
        if (content.HasFile(File)) settings = content.LoadFile<PlumeSettings>(File);
    }

    PlumeSettings settings;
};

}  // namespace

PlumeSettings& PlumeSettings::Instance() {
    return Slot<LoadedSettings>().settings;
}

}  // namespace PlumeAssets
