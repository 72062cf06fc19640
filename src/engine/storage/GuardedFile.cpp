/*
 * Keeps one text in a file with a backup beside it. The constructor loads the file, or else the
 * backup, and lists whichever proved unsound. RescueDamaged works through that list and makes the
 * copy that KeepDamagedCopy asked for; until it succeeds, Write refuses. Write then stores the
 * text under a temporary name, and SwapIn renames it into place.
 */
#include "engine/storage/GuardedFile.h"

#include "engine/base/Log.h"

namespace Tarnvale {
namespace {

std::string BackupName(const std::string& name) {
    return name + ".bak";
}

constexpr std::string_view Damaged = "damaged";

std::string KeptName(const std::string& name, std::string_view kind, int number) {
    return number == 1 ? fmt::format("{}.{}", name, kind) : fmt::format("{}.{}.{}", name, kind, number);
}

}  // namespace

GuardedFile::GuardedFile(Folder& home, std::string fileName, SoundnessCheck isSound)
    : folder(home), name(std::move(fileName)), isSound(isSound) {
    loadedText = Load(name, isSound);
    // Kept apart from loadedText, which may come from the backup: BackupText and SwapIn need to
    // know which of the two was loaded.
    isFileLoaded = loadedText.has_value();
    if (!loadedText) {
        loadedText = Load(BackupName(name), isSound);
        if (loadedText) Log::Warning("Using the backup of {}", name);
    }
    // A failure may be ignored here, since Write tries again before it stores anything.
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

const std::optional<std::string>& GuardedFile::BackupText() {
    // The outer optional tells "not asked yet" from "asked, and nothing found", so a missing
    // backup is not looked for twice.
    if (!backupText) backupText = isFileLoaded ? Load(BackupName(name), isSound) : std::nullopt;
    return *backupText;
}

void GuardedFile::KeepDamagedCopy() {
    // With no loaded text there is nothing to copy, and the flag stays off.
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
        // An absent file is no damage: it answers nothing, like a bad one, but is not listed for
        // moving aside.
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

// Between the two renames only the backup exists, and loading falls back on it. A file that loaded with damaged
// entries never becomes the backup, from which those entries are read.
void GuardedFile::SwapIn(const std::string& temporary) {
    // Spares the existing backup: the new text goes over the file in a single rename.
    if (isCopyWanted && isFileLoaded && folder.Has(BackupName(name))) return folder.Rename(temporary, name);
    // False on a first save, or once a damaged file was moved aside. The backup then stays as it
    // is.
    const bool hasOld = folder.Has(name);
    if (hasOld) folder.Rename(name, BackupName(name));
    try {
        folder.Rename(temporary, name);
    } catch (const FileError&) {
        // Puts the old text back under its own name. Should this fail too, its error is the one
        // thrown, and the old text remains as the backup.
        if (hasOld) folder.Rename(BackupName(name), name);
        throw;
    }
}

bool GuardedFile::RescueDamaged() {
    try {
        // A name leaves the list only after its move succeeded, so a failure keeps it for the next
        // try. When both files are bad, the backup was listed last and moves first.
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
    if (folder.Has(name)) folder.Rename(name, FreeName(folder, name, Damaged));
}

std::string GuardedFile::FreeName(Folder& folder, const std::string& name, std::string_view kind) {
    // Takes the first gap: with "a.damaged" and "a.damaged.2" present, the answer is
    // "a.damaged.3".
    int number = 1;
    while (folder.Has(KeptName(name, kind, number))) ++number;
    return KeptName(name, kind, number);
}

std::string GuardedFile::KeepCopy(Folder& folder, const std::string& name, std::string_view kind,
                                  const std::string& text) {
    std::string kept = FreeName(folder, name, kind);
    folder.Replace(kept, text);
    return kept;
}

void GuardedFile::CopyLoadedTextAside() {
    KeepCopy(folder, name, Damaged, *loadedText);
    // Reached only when the copy is stored; after an error the next write tries again.
    isCopyMade = true;
}

}  // namespace Tarnvale
