#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"

namespace Tarnvale {

// The player's files. A save file is named without its extension: "Brindlemark_1" is Brindlemark_1.json.
// A failure is logged as a warning and answered with false or the default; nothing here throws.
class Storage {
public:
    // That of the running engine, in its host's data directory.
    static Storage& Current();

    explicit Storage(std::unique_ptr<Folder> home) : folder(std::move(home)) {}

    // Reads the save file into memory; an absent one starts empty.
    // Opening, replacing or deleting a file closes it where it was open before: a write that was already requested is
    // carried out first, and the closed SaveFile still answers but never reaches storage again.
    std::shared_ptr<SaveFile> Open(const std::string& name, bool mayBeEmpty = false);

    // Replaces the stored save file at once. Refuses what SaveFile::IsValidRawText refuses. When asked to, it first
    // keeps what it replaces under the name that ReplacedName tells, which nothing overwrites, and fails unless it
    // could.
    bool WriteRawText(const std::string& name, const std::string& rawText, bool keepsReplaced = false);
    std::string ReplacedName(const std::string& name);

    // One entry of the save file as it is stored.
    std::string LoadFrom(const std::string& name, std::string_view key, std::string_view defaultText = "");

    bool Delete(const std::string& name);

    Preferences& DevicePreferences();

    // Any other small file, by its full name. It is replaced in one step, and only its owner can read it.
    std::optional<std::string> ReadPrivateFile(const std::string& fileName);
    bool WritePrivateFile(const std::string& fileName, const std::string& bytes);
    // For a file that its reader found damaged: gives it the next free ".damaged" name, where nothing overwrites it.
    bool SetAside(const std::string& fileName);

    // The engine's step at the end of a frame.
    void WriteRequested();

    // The engine's step after a focus loss and after the quit: also tries again the writes that failed.
    void WriteOutstanding();

private:
    void Close(const std::string& name);

    std::unique_ptr<Folder> folder;
    std::map<std::string, std::shared_ptr<SaveFile>> openFiles;
    std::optional<Preferences> preferences;
};

}  // namespace Tarnvale
