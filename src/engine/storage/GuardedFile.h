#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Folder.h"

namespace Tarnvale {

// A file that survives a failed or interrupted write: at every moment it or its ".bak" holds the old or the new text.
// What cannot be read is kept as ".damaged" (then ".damaged.2" and so on) and never overwritten. Once damage is found,
// the ".bak" may hold what the file lost, and no write of this run replaces it.
class GuardedFile {
public:
    using SoundnessCheck = bool (*)(std::string_view text);

    // Loads the file, or else its backup.
    GuardedFile(Folder& home, std::string fileName, SoundnessCheck isSound);

    // Nothing when there was no sound text to load.
    const std::optional<std::string>& LoadedText() const { return loadedText; }

    // The sound text of the ".bak", when the file itself was loaded; else nothing. Read once, when first asked for.
    const std::optional<std::string>& BackupText();

    // Logs a failure and answers false.
    bool Write(const std::string& text);

    // Copies the loaded text aside as ".damaged", once. Nothing is written until that has succeeded.
    void KeepDamagedCopy();

    // Removes the file of that name with its backup. Throws FileError.
    static void Delete(Folder& folder, const std::string& name);

    // Gives the file the next free ".damaged" name. Throws FileError.
    static void MoveAside(Folder& folder, const std::string& name);

    // The name that a copy kept under `kind` would have: "save.json.replaced", then "save.json.replaced.2" and so on.
    static std::string FreeName(Folder& folder, const std::string& name, std::string_view kind);

    // Stores a copy of the text under the next free name of that kind, which nothing overwrites, and answers that name.
    // Throws FileError.
    static std::string KeepCopy(Folder& folder, const std::string& name, std::string_view kind,
                                const std::string& text);

private:
    std::optional<std::string> Load(const std::string& file, SoundnessCheck isSound);
    std::optional<std::string> ReadPatiently(const std::string& file);
    void SwapIn(const std::string& temporary);
    bool RescueDamaged();
    void CopyLoadedTextAside();

    Folder& folder;
    std::string name;
    SoundnessCheck isSound;
    std::optional<std::string> loadedText;
    std::optional<std::optional<std::string>> backupText;
    std::vector<std::string> filesToMoveAside;
    bool isFileLoaded = false;
    bool isCopyWanted = false;
    bool isCopyMade = false;
};

}  // namespace Tarnvale
