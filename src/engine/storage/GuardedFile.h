#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Folder.h"

namespace Tarnvale {

// A file that survives a failed or interrupted write: at every moment it or its ".bak" holds the old or the new text.
// What cannot be read is kept as ".damaged" (then ".damaged.2" and so on) and never overwritten.
class GuardedFile {
public:
    using SoundnessCheck = bool (*)(std::string_view text);

    // Loads the file, or else its backup.
    GuardedFile(Folder& home, std::string fileName, SoundnessCheck isSound);

    // Nothing when there was no sound text to load.
    const std::optional<std::string>& LoadedText() const { return loadedText; }

    // Logs a failure and answers false.
    bool Write(const std::string& text);

    // Copies the loaded text aside as ".damaged", once. Nothing is written until that has succeeded.
    void KeepDamagedCopy();

    // Removes the file of that name with its backup. Throws FileError.
    static void Delete(Folder& folder, const std::string& name);

    // Gives the file the next free ".damaged" name. Throws FileError.
    static void MoveAside(Folder& folder, const std::string& name);

private:
    std::optional<std::string> Load(const std::string& file, SoundnessCheck isSound);
    std::optional<std::string> ReadPatiently(const std::string& file);
    void SwapIn(const std::string& temporary);
    bool RescueDamaged();
    void CopyLoadedTextAside();

    Folder& folder;
    std::string name;
    std::optional<std::string> loadedText;
    std::vector<std::string> filesToMoveAside;
    bool isCopyWanted = false;
    bool isCopyMade = false;
};

}  // namespace Tarnvale
