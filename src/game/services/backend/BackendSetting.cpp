/*
 * Loads the backend settings and picks the server set for this build. Development builds look up
 * debugServerSet, others releaseServerSet, by name in serverSets.
 */
#include "game/services/backend/BackendSetting.h"

#include "engine/base/Log.h"
#include "game/services/ServiceSettings.h"

namespace Backend {

using namespace Tarnvale;

// These keys name the entries in the settings data; renaming one means changing that data too.
void BackendServerSet::Fields(FieldList& f) {
    f("name", name);
    f("server", server);
    f("appId", appId);
    f("clientKey", clientKey);
}

BackendSetting& BackendSetting::Instance() {
    return ServiceSettings<BackendSetting>(settingAssetsName);
}

BackendServerSet BackendSetting::CurrentServerSet() {
    const BackendSetting& settings = Instance();
    const std::string& name = Host::IsDevelopmentBuild() ? settings.debugServerSet : settings.releaseServerSet;
    for (const BackendServerSet& set : settings.serverSets) {
        // The first match wins, so a later set with a duplicate name is never used.
        if (set.name == name) return set;
    }
    Log::Warning("[BackendAgent]Backend Server Set not found!");
    return {};
}

void BackendSetting::Fields(FieldList& f) {
    f("serverSets", serverSets);
    f("debugServerSet", debugServerSet);
    f("releaseServerSet", releaseServerSet);
    f("finalLogEnabled", finalLogEnabled);
}

}  // namespace Backend
