#include "game/services/dispatch/WritableFolder.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/host/Host.h"

namespace Corvantis::Common::WritableFolder {

using namespace Tarnvale;
namespace fs = std::filesystem;

bool IsWritable(const std::string& path) {
    std::error_code failure;
    if (!fs::is_directory(path, failure)) return false;
    const fs::path probe = fs::path(path) / Crypto::RandomHex(8);
    return std::ofstream(probe).is_open() && fs::remove(probe, failure);
}

std::string Prepare(const std::vector<std::string>& components, std::string_view logTag) {
    fs::path path = "/";
    for (const std::string& component : components) path /= component;
    try {
        if (!fs::is_directory(path.parent_path())) return "";
        if (fs::create_directory(path)) Log::Info("{}creating directory: {}", logTag, path.string());
        if (IsWritable(path)) return path;
        Log::Warning("{}persistent data path not writable: {}", logTag, path.string());
    } catch (const fs::filesystem_error& failure) {
        Log::Warning("{} Get Persistent Data Path Exception Error: {}", logTag, failure.what());
    }
    return "";
}

std::vector<std::string> ApplicationFilesBelow(std::vector<std::string> base) {
    base.insert(base.end(), {"data", Host::ApplicationId(), "files"});
    return base;
}

}  // namespace Corvantis::Common::WritableFolder
