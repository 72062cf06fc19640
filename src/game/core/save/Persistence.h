#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale {
class SaveFile;
}

namespace Tarnvale::Hollowmere {

// Owns the one save file. Records write their entries into it in memory; it reaches storage only through `SyncFile`.
class Persistence : public ComponentSingleton<Persistence, WhenMissing::Throw> {
public:
    static constexpr int SAVE_VERSION = 1;
    static constexpr int AUTOSAVE_INTERVAL = 360;

    bool isLogEnabled = false;
    // While false, writes of entries and of preferences are dropped.
    bool isSaveAllowed = true;

    // Without its extension, as Storage takes it.
    static std::string SaveFileName();

    void Construct();

    // Has every tracker rewrite its entries, and the file stored at the end of this frame.
    void SyncFile();

    static void Save(std::string data, std::string_view key);
    static std::string Load(std::string_view key, std::string_view defaultValue = "");
    // The entry as the save before this one holds it, for a reader that cannot use the entry; empty when there is none.
    static std::string LoadBackup(std::string_view key);

    // For a reader that cannot use an entry: logs it, and keeps the file as it was loaded.
    static void ReportDamage(std::string_view key, std::string_view problem);

    // The keys of the entries of `copy` that the records could not use, were it loaded at the next start. Nothing
    // changes meanwhile, and nothing is saved.
    static std::vector<std::string> DamageIn(std::shared_ptr<SaveFile> copy);

    template <class T>
    static std::string Key(std::string_view id = "") {
        return id.empty() ? TypeName<T>() : TypeName<T>().append("/").append(id);
    }

    // The whole file as it is in memory.
    static std::string GetBackupData();

    // Replaces the stored file, unless the text is no save or cannot be stored. What it replaces is kept first, under a
    // name that nothing overwrites. After a success nothing more reaches storage until a new root opens the file, so
    // the caller relaunches the game.
    static bool RestoreFromBackup(const std::string& backupString);

    static std::string LoadPrefs(std::string_view key, std::string_view defaultValue = "");
    static void SavePrefs(std::string data, std::string_view key);

private:
    // The instance once its file is open; else logs `error` and answers null.
    static Persistence* Available(std::string_view error);

    std::shared_ptr<SaveFile> file;
    // While a copy is examined: the keys it has damaged so far.
    std::vector<std::string>* damageFound = nullptr;
};

}  // namespace Tarnvale::Hollowmere
