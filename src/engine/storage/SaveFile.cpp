/*
 * Turns a map of texts into one JSON object and back, and leaves the disk to GuardedFile. Loading
 * takes the members that are texts and looks to the backup for the others. Save and DeleteKey
 * touch only the map and hasChanges. Storing also takes a request, which is Waiting until it is
 * tried and Failed if that did not work.
 */
#include "engine/storage/SaveFile.h"

#include <algorithm>

#include "engine/assets/Json.h"
#include "engine/assets/JsonWriter.h"
#include "engine/base/Log.h"

namespace Tarnvale {
namespace {

SaveFile::Entries TextsOf(const std::string& text) {
    SaveFile::Entries texts;
    const Json stored = Json::Parse(text);
    for (const auto& [key, value] : stored.Members()) {
        if (value.IsString()) texts[key] = value.AsString();
    }
    return texts;
}

}  // namespace

SaveFile::SaveFile(Folder& folder, std::string fileName, bool mayBeEmpty)
    : file(folder, std::move(fileName), mayBeEmpty ? IsJsonObject : HasUsableEntries) {
    if (!file.LoadedText()) return;
    const Json stored = Json::Parse(*file.LoadedText());
    for (const auto& [key, value] : stored.Members()) {
        if (value.IsString()) {
            entries[key] = value.AsString();
            continue;
        }
        // Comes before the entry is replaced, since the next write drops its original value.
        // Several bad entries still make one copy.
        KeepDamagedCopy();
        std::string backup = LoadBackup(key);
        Log::Warning("The saved entry {} is not a text, and {}", key,
                     backup.empty() ? "is left out" : "the backup's is taken");
        // LoadBackup answers an absent entry with an empty text, so an empty one counts as absent
        // here.
        if (!backup.empty()) entries[key] = std::move(backup);
    }
}

std::string SaveFile::Load(std::string_view key, std::string_view defaultText) const {
    const auto entry = entries.find(key);
    return entry == entries.end() ? std::string(defaultText) : entry->second;
}

std::string SaveFile::LoadBackup(std::string_view key) {
    // Parsed on the first call only; later calls search the same entries.
    if (!backupEntries) backupEntries = file.BackupText() ? TextsOf(*file.BackupText()) : Entries();
    const auto entry = backupEntries->find(key);
    return entry == backupEntries->end() ? "" : entry->second;
}

void SaveFile::Save(std::string_view key, std::string text) {
    const auto entry = entries.find(key);
    if (entry == entries.end()) {
        entries.emplace(key, std::move(text));
    } else if (entry->second != text) {
        entry->second = std::move(text);
    } else {
        // Saving an equal text is no change and causes no write.
        return;
    }
    hasChanges = true;
}

void SaveFile::DeleteKey(std::string_view key) {
    if (entries.erase(std::string(key)) > 0) hasChanges = true;
}

std::string SaveFile::RawText() const {
    JsonWriter json;
    json.BeginObject();
    // The map is sorted by key, so equal entries give their members in the same order.
    for (const auto& [key, text] : entries) {
        json.Name(key);
        json.String(text);
    }
    json.EndObject();
    return json.TakeText();
}

bool SaveFile::IsValidRawText(std::string_view rawText) {
    const std::optional<Json> json = Json::TryParse(rawText);
    // Emptiness needs its own test, because all_of is true of no members. Stricter than loading:
    // {"a":"x","b":1} is refused here but has usable entries.
    if (!json || !json->IsObject() || json->Members().empty()) return false;
    return std::ranges::all_of(json->Members(), &Json::IsString, &Json::Member::second);
}

bool SaveFile::IsJsonObject(std::string_view text) {
    const std::optional<Json> json = Json::TryParse(text);
    return json && json->IsObject();
}

bool SaveFile::HasUsableEntries(std::string_view text) {
    const std::optional<Json> json = Json::TryParse(text);
    return json && json->IsObject() && std::ranges::any_of(json->Members(), &Json::IsString, &Json::Member::second);
}

void SaveFile::WriteRequested() {
    // A failed request is not repeated here; it waits for a new request or for WriteOutstanding.
    if (request == Request::Waiting) WriteOutstanding();
}

void SaveFile::WriteOutstanding() {
    if (request == Request::None) return;
    // hasChanges starts out true, so the first requested write takes place even if nothing was
    // changed. A failed one leaves it true, and the texts remain for another try.
    if (hasChanges) hasChanges = !file.Write(RawText());
    request = hasChanges ? Request::Failed : Request::None;
}

}  // namespace Tarnvale
