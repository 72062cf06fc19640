/*
 * Stands between the records and the save file: entries are saved and loaded by key through static
 * calls that reach the one instance. Game events and a timer make the records hand over their
 * entries and then request a write. The same path can be pointed at another copy for a while to
 * find its damaged entries. Preferences are kept apart from the save file.
 */
#include "game/core/save/Persistence.h"

#include "engine/scene/Timers.h"
#include "engine/storage/Storage.h"
#include "game/core/events/GameEvents.h"
#include "game/root/AppState.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr std::string_view NoPreferences = "Instance of Persistence is not available.";

}  // namespace

std::string Persistence::SaveFileName() {
    // The version is part of the name, so changing it opens a different file.
    return fmt::format("Brindlemark_{}", SAVE_VERSION);
}

// Until this has opened the file, loads return their defaults and saves are dropped, each with an
// error in the log.
void Persistence::Construct() {
    file = Storage::Current().Open(SaveFileName());

    const GameEvents& events = GameEvents::Get();
    const auto sync = [this] { SyncFile(); };
    for (const Subject<>* trigger : {&events.OnGameQuit, &events.OnGameSuspended, &events.OnRebuild,
                                     &events.PurchaseSuccess, &events.OnChapterFinished, &events.OnInventoryChanged,
                                     &events.OnMayorPurchased, &events.OnEveryFiveMinute, &events.OnGemsChanged}) {
        trigger->Subscribe(UntilDestroyed(), sync);
    }
    Every(UntilDestroyed(), AUTOSAVE_INTERVAL, sync);
}

void Persistence::SyncFile() {
    if (!file) return;
    // The records go first, so that the requested write includes their latest values.
    AppState::Instance().SaveAll();
    file->RequestWrite();
}

void Persistence::Save(std::string data, std::string_view key) {
    Persistence* instance = Available("Persistence is not available/allowed");
    // During an examination `file` is the examined copy, so nothing may be written to it.
    if (instance && instance->isSaveAllowed && !instance->damageFound) instance->file->Save(key, std::move(data));
}

std::string Persistence::Load(std::string_view key, std::string_view defaultValue) {
    const Persistence* instance = Available("Persistence is not available. Returning default values");
    if (!instance) return std::string(defaultValue);
    if (instance->isLogEnabled) Log::Info("Loading {}", key);
    return instance->file->Load(key, defaultValue);
}

std::string Persistence::LoadBackup(std::string_view key) {
    Persistence* instance = Available("Persistence is not available. There is no backup");
    // No backup is offered during an examination; the result is then empty, as it is without an
    // open file.
    return instance && !instance->damageFound ? instance->file->LoadBackup(key) : "";
}

void Persistence::ReportDamage(std::string_view key, std::string_view problem) {
    Persistence& instance = Instance();
    // A set `damageFound` means that a copy is being examined: the key is only collected, and no
    // damaged copy is kept.
    if (instance.damageFound) {
        Log::Info("The entry {} of the examined copy is damaged: {}", key, problem);
        instance.damageFound->emplace_back(key);
        return;
    }
    Log::Warning("The saved entry {} is damaged: {}", key, problem);
    instance.file->KeepDamagedCopy();
}

// Returns the keys reported as damaged while the records read the given copy; an empty list means
// that none was reported.
std::vector<std::string> Persistence::DamageIn(std::shared_ptr<SaveFile> copy) {
    Persistence& instance = Instance();
    std::vector<std::string> damage;
    // Each record reads its entries through this class, from what is its file for the while.
    struct Examination {
        Persistence& instance;
        std::shared_ptr<SaveFile>& copy;
        Examination(Persistence& examiner, std::shared_ptr<SaveFile>& examined, std::vector<std::string>& found)
            : instance(examiner), copy(examined) {
            // Swapping parks the real file in `copy`, from where the destructor takes it back,
            // even when the examination throws.
            std::swap(instance.file, copy);
            instance.damageFound = &found;
        }
        ~Examination() {
            instance.damageFound = nullptr;
            std::swap(instance.file, copy);
        }
    } examination(instance, copy, damage);
    AppState::Instance().ExamineAll();
    return damage;
}

std::string Persistence::GetBackupData() {
    const Persistence* instance = Available("Persistence is not available. There is nothing to back up");
    // The file's text as it stands; the records are not asked to save first.
    return instance ? instance->file->RawText() : "";
}

bool Persistence::RestoreFromBackup(const std::string& backupString) {
    Log::Info("Restoring backup... content of {} bytes", backupString.size());
    // Goes to storage under the save's name and leaves the open `file` object alone. The result
    // tells whether the write succeeded.
    return Storage::Current().WriteRawText(SaveFileName(), backupString, true);
}

std::string Persistence::LoadPrefs(std::string_view key, std::string_view defaultValue) {
    // Preferences need no save file, yet without an open one the default is returned.
    const Persistence* instance = Available(NoPreferences);
    if (!instance) return std::string(defaultValue);
    if (instance->isLogEnabled) Log::Info("LoadPrefs {}", key);
    return Preferences::Current().GetString(key, defaultValue);
}

void Persistence::SavePrefs(std::string data, std::string_view key) {
    const Persistence* instance = Available(NoPreferences);
    if (!instance || !instance->isSaveAllowed) return;
    // Logged before the next line moves the data away.
    if (instance->isLogEnabled) Log::Info("SavePrefs {}, data : {}", key, data);
    Preferences::Current().SetString(key, std::move(data));
}

// The common guard of the static calls: null, with the caller's message logged, when there is no
// instance or its file is not open yet.
Persistence* Persistence::Available(std::string_view error) {
    Persistence* instance = Find();
    if (instance && instance->file) return instance;
    Log::Error("{}", error);
    return nullptr;
}

}  // namespace Tarnvale::Hollowmere
