#include "engine/storage/GuardedFile.h"

#include "engine/base/Log.h"

namespace Tarnvale {
namespace {

std::string BackupName(const std::string& name) {
    return name + ".bak";
}

std::string DamagedName(const std::string& name, int number) {
    return number == 1 ? name + ".damaged" : fmt::format("{}.damaged.{}", name, number);
}

int CountDamaged(Folder& folder, const std::string& name) {
    int count = 0;
    while (folder.Has(DamagedName(name, count + 1))) ++count;
    return count;
}

}  // namespace

GuardedFile::GuardedFile(Folder& home, std::string fileName, SoundnessCheck isSound)
    : folder(home), name(std::move(fileName)) {
    loadedText = Load(name, isSound);
    if (!loadedText) {
        loadedText = Load(BackupName(name), isSound);
        if (loadedText) Log::Warning("Using the backup of {}", name);
    }
    RescueDamaged();
}

bool GuardedFile::Write(const std::string& text) {
    if (!RescueDamaged()) return false;
    try {
        folder.Write(Folder::TemporaryName(name), text);
        SwapIn(Folder::TemporaryName(name));
    } catch (const FileError& error) {
        Log::Warning("{} was not saved: {}", name, error.what());
        return false;
    }
    // The new text is in place by now, and is what the next start loads.
    try {
        folder.Sync();
    } catch (const FileError& error) {
        Log::Warning("{} may not survive a power cut: {}", name, error.what());
    }
    return true;
}

void GuardedFile::KeepDamagedCopy() {
    isCopyWanted = loadedText.has_value();
    RescueDamaged();
}

void GuardedFile::Delete(Folder& folder, const std::string& name) {
    // The backup goes first: left alone, it would come back as the file.
    folder.Remove(BackupName(name));
    folder.Remove(name);
    folder.Sync();
}

std::optional<std::string> GuardedFile::Load(const std::string& file, SoundnessCheck isSound) {
    try {
        std::optional<std::string> text = ReadPatiently(file);
        if (!text || isSound(*text)) return text;
        Log::Warning("{} is damaged", file);
    } catch (const FileError& error) {
        Log::Warning("{} is unreadable: {}", file, error.what());
    }
    filesToMoveAside.push_back(file);
    return std::nullopt;
}

// One passing fault should not cost the player the newest save.
std::optional<std::string> GuardedFile::ReadPatiently(const std::string& file) {
    try {
        return folder.Read(file);
    } catch (const FileError&) {
        return folder.Read(file);
    }
}

// Between the two renames only the backup exists, and loading falls back on it.
void GuardedFile::SwapIn(const std::string& temporary) {
    const bool hasOld = folder.Has(name);
    if (hasOld) folder.Rename(name, BackupName(name));
    try {
        folder.Rename(temporary, name);
    } catch (const FileError&) {
        if (hasOld) folder.Rename(BackupName(name), name);
        throw;
    }
}

bool GuardedFile::RescueDamaged() {
    try {
        for (; !filesToMoveAside.empty(); filesToMoveAside.pop_back()) {
            MoveAside(folder, filesToMoveAside.back());
        }
        if (isCopyWanted && !isCopyMade) CopyLoadedTextAside();
        return true;
    } catch (const FileError& error) {
        Log::Warning("{} is not saved until its damaged text is kept aside: {}", name, error.what());
        return false;
    }
}

void GuardedFile::MoveAside(Folder& folder, const std::string& name) {
    if (folder.Has(name)) folder.Rename(name, DamagedName(name, CountDamaged(folder, name) + 1));
}

void GuardedFile::CopyLoadedTextAside() {
    folder.Replace(DamagedName(name, CountDamaged(folder, name) + 1), *loadedText);
    isCopyMade = true;
}

}  // namespace Tarnvale
