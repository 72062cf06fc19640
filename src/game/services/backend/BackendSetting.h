#pragma once

#include <string>
#include <vector>

namespace Tarnvale {
class FieldList;
}

namespace Backend {

struct BackendServerSet {
    std::string name;
    // Empty: the server that the game was started with, or else the services in this process.
    std::string server;
    std::string appId;
    std::string clientKey;

    void Fields(Tarnvale::FieldList& f);
};

// Which backend the game talks to.
struct BackendSetting {
    static constexpr std::string_view settingAssetsName = "backendSettings";

    std::vector<BackendServerSet> serverSets;
    std::string debugServerSet;
    std::string releaseServerSet;
    bool finalLogEnabled = false;

    static BackendSetting& Instance();
    // That of this build; an empty one when no set has its name.
    static BackendServerSet CurrentServerSet();
    static bool isLogging() { return Instance().finalLogEnabled; }

    void Fields(Tarnvale::FieldList& f);
};

}  // namespace Backend
