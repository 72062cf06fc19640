#include "game/services/dispatch/CorvantisUtils.h"

#include "engine/base/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/Encoding.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "engine/storage/DiskFolder.h"
#include "engine/storage/GuardedFile.h"
#include "game/services/dispatch/WritableFolder.h"

namespace Corvantis::Common::CorvantisUtils {

using namespace Tarnvale;

namespace {

struct PathCache {
    std::string m_internalPersistentDataPath;
};

DiskFolder PersistentFolder() {
    const std::string path = persistentDataPathInternal();
    if (path.empty()) throw FileError("There is no writable folder");
    return DiskFolder(path);
}

void Write(const std::string& filename, const char* extension, const std::string& content) {
    if (filename.empty()) throw std::invalid_argument("filename");
    PersistentFolder().Replace(filename + extension, content);
}

bool Read(const std::string& filename, const char* extension, std::optional<std::string>& content) {
    if (filename.empty()) return false;
    try {
        content = PersistentFolder().Read(filename + extension);
        return true;
    } catch (const FileError& failure) {
        Log::Warning("{}", failure.what());
        return false;
    }
}

}  // namespace

std::string persistentDataPathInternal() {
    using WritableFolder::ApplicationFilesBelow;
    std::string& path = Slot<PathCache>().m_internalPersistentDataPath;
    if (!path.empty()) return path;

    path = Host::Current().DataDirectory();
    if (!IsDirectoryWritable(path)) {
        path = GetPersistentDataPath(ApplicationFilesBelow({"storage", "emulated", "0", "Android"}));
    }
    if (path.empty()) path = GetPersistentDataPath(ApplicationFilesBelow({"data"}));
    return path;
}

std::string GetPersistentDataPath(const std::vector<std::string>& components) {
    return WritableFolder::Prepare(components, "");
}

bool IsDirectoryWritable(const std::string& path) {
    return WritableFolder::IsWritable(path);
}

std::string appendPersistentPath(std::string_view fileName, std::string_view fileType) {
    return fmt::format("{}/{}.{}", persistentDataPathInternal(), fileName, fileType);
}

void SaveToFile(const std::string& filename, const Bytes& data) {
    Write(filename, ".dat", {data.begin(), data.end()});
}

void SaveToFile(const std::string& filename, const std::string& data) {
    Write(filename, ".txt", data);
}

bool ReadFromFile(const std::string& filename, std::optional<Bytes>& data) {
    std::optional<std::string> content;
    const bool isRead = Read(filename, ".dat", content);
    data.reset();
    if (content) data.emplace(content->begin(), content->end());
    return isRead;
}

void SetFileAside(const std::string& filename) {
    try {
        DiskFolder folder = PersistentFolder();
        GuardedFile::MoveAside(folder, filename + ".dat");
    } catch (const FileError& failure) {
        Log::Warning("{}", failure.what());
    }
}

bool ReadFromFile(const std::string& filename, std::string& data) {
    std::optional<std::string> content;
    const bool isRead = Read(filename, ".txt", content);
    data = content.value_or("");
    return isRead;
}

std::string getMd5Hash(std::string_view input) {
    return Encoding::ToHex(Crypto::Hash(Crypto::Digest::Md5, input));
}

std::string make64(std::string_view text) {
    return Encoding::ToBase64(text);
}

std::string get64(std::string_view base64) {
    const std::optional<std::string> text = Encoding::FromBase64(base64);
    if (!text) throw std::invalid_argument("The text is not Base64");
    return *text;
}

Bytes GetBytes(std::u16string_view text) {
    Bytes bytes;
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xff));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

std::optional<std::u16string> GetString(const Bytes& bytes) {
    if (bytes.size() % 2 != 0) {
        Log::Warning("error in GetString");
        return std::nullopt;
    }
    std::u16string text;
    for (size_t index = 0; index < bytes.size(); index += 2) {
        text += static_cast<char16_t>((bytes[index] & 0xff) | (bytes[index + 1] & 0xff) << 8);
    }
    return text;
}

void QuitApplication() {
    Engine::Current().RequestQuit();
}

}  // namespace Corvantis::Common::CorvantisUtils
