#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/GuardedFile.h"

namespace Tarnvale {

// Texts by key, kept in memory and written to storage whole, as one JSON object. Storage opens one.
// Nothing is written unless it is asked for, not even when the file ends.
class SaveFile {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    // A stored file without a single text is damage, unless it `mayBeEmpty`.
    SaveFile(Folder& folder, std::string fileName, bool mayBeEmpty = false);

    bool HasKey(std::string_view key) const { return entries.contains(key); }
    std::string Load(std::string_view key, std::string_view defaultText = "") const;
    // The entry as the ".bak" holds it, for a caller that cannot read the file's own; empty when there is none.
    std::string LoadBackup(std::string_view key);
    void Save(std::string_view key, std::string text);
    void DeleteKey(std::string_view key);
    const Entries& AllEntries() const { return entries; }

    // The whole file as it would be stored.
    std::string RawText() const;

    // Whether `rawText` is a save file: a JSON object of texts, with at least one.
    static bool IsValidRawText(std::string_view rawText);
    // Whether a stored file can be loaded: a JSON object with at least one text. Other members are left out.
    static bool HasUsableEntries(std::string_view text);
    static bool IsJsonObject(std::string_view text);

    // Writes the file as it stands at the end of this frame, so that no half transaction is stored.
    void RequestWrite() { request = Request::Waiting; }

    // For a caller that cannot read one of the entries: keeps the file as it was loaded, as ".damaged".
    void KeepDamagedCopy() { file.KeepDamagedCopy(); }

private:
    friend class Storage;

    enum class Request { None, Waiting, Failed };

    void WriteRequested();
    void WriteOutstanding();

    GuardedFile file;
    Entries entries;
    std::optional<Entries> backupEntries;
    Request request = Request::None;
    bool hasChanges = true;
};

}  // namespace Tarnvale
