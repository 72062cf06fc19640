#include "game/core/save/Persistence.h"

#include "engine/scene/Timers.h"
#include "engine/storage/Storage.h"
#include "game/core/events/GameEvents.h"
#include "game/core/root/AppState.h"

namespace Tarnvale::Hollowmere {
namespace {

constexpr std::string_view NoPreferences = "Instance of Persistence is not available.";

}  // namespace

std::string Persistence::SaveFileName() {
    return fmt::format("Brindlemark_{}", SAVE_VERSION);
}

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
    AppState::Instance().SaveAll();
    file->RequestWrite();
}

void Persistence::Save(std::string data, std::string_view key) {
    Persistence* instance = Available("Persistence is not available/allowed");
    if (instance && instance->isSaveAllowed) instance->file->Save(key, std::move(data));
}

std::string Persistence::Load(std::string_view key, std::string_view defaultValue) {
    const Persistence* instance = Available("Persistence is not available. Returning default values");
    if (!instance) return std::string(defaultValue);
    if (instance->isLogEnabled) Log::Info("Loading {}", key);
    return instance->file->Load(key, defaultValue);
}

void Persistence::ReportDamage(std::string_view key, std::string_view problem) {
    Log::Warning("The saved entry {} is damaged: {}", key, problem);
    Instance().file->KeepDamagedCopy();
}

std::string Persistence::GetBackupData() {
    const Persistence* instance = Available("Persistence is not available. There is nothing to back up");
    return instance ? instance->file->RawText() : "";
}

bool Persistence::RestoreFromBackup(const std::string& backupString) {
    Log::Info("Restoring backup... content of {} bytes", backupString.size());
    return Storage::Current().WriteRawText(SaveFileName(), backupString);
}

std::string Persistence::LoadPrefs(std::string_view key, std::string_view defaultValue) {
    const Persistence* instance = Available(NoPreferences);
    if (!instance) return std::string(defaultValue);
    if (instance->isLogEnabled) Log::Info("LoadPrefs {}", key);
    return Preferences::Current().GetString(key, defaultValue);
}

void Persistence::SavePrefs(std::string data, std::string_view key) {
    const Persistence* instance = Available(NoPreferences);
    if (!instance || !instance->isSaveAllowed) return;
    if (instance->isLogEnabled) Log::Info("SavePrefs {}, data : {}", key, data);
    Preferences::Current().SetString(key, std::move(data));
}

Persistence* Persistence::Available(std::string_view error) {
    Persistence* instance = Find();
    if (instance && instance->file) return instance;
    Log::Error("{}", error);
    return nullptr;
}

}  // namespace Tarnvale::Hollowmere
