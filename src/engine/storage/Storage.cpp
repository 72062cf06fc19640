/*
 * Opens save files by name, keeps the open ones in a map and stores their requested changes in a
 * step of the engine's frame. EngineStorage binds one Storage to the running engine and adds that
 * step. A file leaves the map through Close, which first writes what is outstanding, or through
 * WriteRawText once its content is replaced. Attempt turns file errors into a warning and a false
 * answer.
 */
#include "engine/storage/Storage.h"

#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "engine/storage/DiskFolder.h"

namespace Tarnvale {
namespace {

constexpr std::string_view Replaced = "replaced";

std::string FileName(const std::string& name) {
    return name + ".json";
}

template <class Operation>
bool Attempt(Operation operation) {
    try {
        operation();
        return true;
    } catch (const FileError& error) {
        Log::Warning("Storage failed: {}", error.what());
        return false;
    }
}

struct EngineStorage {
    EngineStorage() {
        // The step holds `this`, so the object must keep its address for as long as the step can
        // run.
        Engine::Current().AddStep(Phase::Storage, Engine::Current().UntilEnded(), [this] { Write(); });
    }

    void Write() {
        // With focus, only new requests are written; without it, failed ones are tried again as
        // well. A lasting disk fault thus costs no attempt on every focused frame.
        if (Engine::Current().HasFocus().Value()) {
            storage.WriteRequested();
        } else {
            storage.WriteOutstanding();
        }
    }

    Storage storage{std::make_unique<DiskFolder>(Host::Current().DataDirectory())};
};

}  // namespace

Storage& Storage::Current() {
    return Slot<EngineStorage>().storage;
}

std::shared_ptr<SaveFile> Storage::Open(const std::string& name, bool mayBeEmpty) {
    // The file opened earlier is written first, so the new one loads what it was asked to store.
    // Whoever still holds the old one has a file that no step writes any more.
    Close(name);
    return openFiles[name] = std::make_shared<SaveFile>(*folder, FileName(name), mayBeEmpty);
}

bool Storage::WriteRawText(const std::string& name, const std::string& rawText, bool keepsReplaced) {
    if (!SaveFile::IsValidRawText(rawText)) {
        Log::Warning("A text of {} bytes was not written to {}: it is not a save file", rawText.size(), name);
        return false;
    }
    const auto open = openFiles.find(name);
    std::optional<SaveFile> closed;
    // The file stays open when the replacement fails, since the game then goes on with it.
    SaveFile& replaced = open == openFiles.end() ? closed.emplace(*folder, FileName(name)) : *open->second;
    replaced.WriteOutstanding();

    std::string kept;
    // If the copy cannot be made, nothing is replaced. A file without entries needs none, and
    // `kept` stays empty.
    if (keepsReplaced && !replaced.AllEntries().empty() &&
        !Attempt([&] { kept = GuardedFile::KeepCopy(*folder, FileName(name), Replaced, replaced.RawText()); })) {
        return false;
    }
    if (!replaced.file.Write(rawText)) return false;
    if (!kept.empty()) Log::Info("What {} held is kept as {}", name, kept);
    // Dropped without a write, since its entries in memory are still the replaced ones. The next
    // Open reads the new text.
    if (open != openFiles.end()) openFiles.erase(open);
    return true;
}

std::string Storage::ReplacedName(const std::string& name) {
    std::string free;
    // Reserves nothing, and leaves the answer empty when the folder cannot be searched.
    Attempt([&] { free = GuardedFile::FreeName(*folder, FileName(name), Replaced); });
    return free;
}

std::string Storage::LoadFrom(const std::string& name, std::string_view key, std::string_view defaultText) {
    // Loads from storage, so changes not yet written by an open file of that name are not seen.
    return SaveFile(*folder, FileName(name)).Load(key, defaultText);
}

bool Storage::Delete(const std::string& name) {
    // Closed first, so that no later step writes the deleted file anew.
    Close(name);
    return Attempt([&] { GuardedFile::Delete(*folder, FileName(name)); });
}

Preferences& Storage::DevicePreferences() {
    // Every preference may have been deleted.
    if (!preferences) preferences.emplace(Open("preferences", true));
    return *preferences;
}

std::optional<std::string> Storage::ReadPrivateFile(const std::string& fileName) {
    std::optional<std::string> bytes;
    // Absent and unreadable both answer nothing, but only the second is logged.
    Attempt([&] { bytes = folder->Read(fileName); });
    return bytes;
}

bool Storage::WritePrivateFile(const std::string& fileName, const std::string& bytes) {
    return Attempt([&] { folder->Replace(fileName, bytes); });
}

bool Storage::SetAside(const std::string& fileName) {
    return Attempt([&] { GuardedFile::MoveAside(*folder, fileName); });
}

void Storage::WriteRequested() {
    for (const auto& [name, file] : openFiles) file->WriteRequested();
}

void Storage::WriteOutstanding() {
    for (const auto& [name, file] : openFiles) file->WriteOutstanding();
}

void Storage::Close(const std::string& name) {
    // Taken out of the map before the write, so the file is forgotten even if that fails.
    if (const auto closed = openFiles.extract(name)) closed.mapped()->WriteOutstanding();
}

}  // namespace Tarnvale
