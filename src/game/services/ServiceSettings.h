#pragma once

#include "engine/assets/Content.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"

namespace Tarnvale {

// The record in settings/<name>.json, read once in each run of the game. Without that file it has its defaults.
template <class Record>
Record& ServiceSettings(std::string_view name) {
    struct Cache {
        std::optional<Record> record;
    };
    std::optional<Record>& record = Slot<Cache>().record;
    if (!record) {
        const Content content(Host::AssetDirectory());
        const std::string path = "settings/" + std::string(name) + ".json";
        record = content.HasFile(path) ? content.LoadFile<Record>(path) : Record();
    }
    return *record;
}

}  // namespace Tarnvale
