/*
 * Backs the save up to the cloud when game events call for it. BackupSaveData raises the save
 * version, syncs the file and starts a short wait, after which Upload checks again and sends the
 * data. Nothing is sent until the current user's cloud data has been downloaded, which
 * downloadedUserId records, so an older local save does not replace an unseen cloud copy.
 */
#include "game/services/cloudsave/CloudSaveManager.h"

#include "engine/scene/Timers.h"
#include "game/core/events/GameEvents.h"
#include "game/core/save/Persistence.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/root/Blackboard.h"
#include "game/services/LogText.h"
#include "game/services/backend/BackendAgent.h"
#include "game/services/backend/cloud/Cloud.h"

namespace Tarnvale::Hollowmere {
namespace {

namespace Cloud = Tools::CloudWrapper::Cloud;

constexpr double SecondsToUpload = 1;

}  // namespace

// A guest user has no Google link and so is not backed up.
bool CloudSaveManager::CanBackupSave() {
    const auto& agent = Backend::BackendAgent::Instance();
    return agent.IsCurrentUserAvailable() && agent.isUserLinked(Backend::BackendAccountType::GOOGLE);
}

void CloudSaveManager::OnEnabled() {
    const GameEvents& events = GameEvents::Get();
    for (const Subject<>* trigger :
         {&events.OnRebuild, &events.PurchaseSuccess, &events.OnChapterFinished, &events.OnEveryFiveMinute,
          &events.OnAccountLinked, &events.OnTutorialCompleted, &events.OnInventoryChanged, &events.OnGemsChanged}) {
        trigger->Subscribe(UntilDisabled(), [this] { BackupSaveData(); });
    }
    events.DownloadCloudDataSuccess.Subscribe(UntilDisabled(), [this] { OnDownloadUserDataSuccess(); });
}

void CloudSaveManager::OnDownloadUserDataSuccess() {
    downloadedUserId = Cloud::UserId();
}

// Also ends the uploads still waiting, so that none of them runs after the ban.
void CloudSaveManager::ForbidBackups() {
    downloadedUserId.clear();
    waitingUploads.End();
}

bool CloudSaveManager::IsBackupAllowed() const {
    // Without a user both ids would be empty and equal, hence the first test. After a download for
    // "A" and a switch to "B", backups stop until the data of "B" has been downloaded.
    return !downloadedUserId.empty() && downloadedUserId == Cloud::UserId();
}

void CloudSaveManager::BackupSaveData() {
    Log::Info("Trying to Backup data.. isConnected {} | isBackupAllowed {} | CanBackupSave {}",
              LogText::Of(Cloud::IsLoggedInToServer()), LogText::Of(IsBackupAllowed()), LogText::Of(CanBackupSave()));
    if (!CanBackupSave() || !IsBackupAllowed()) return;

    Reactive<double>& saveVersion = Blackboard::PlayerJourney().saveVersion();
    // Raised before SyncFile, so that the sync already finds the new version.
    saveVersion.Set(saveVersion.Value() + 1);
    Blackboard::Persistence().SyncFile();
    After(waitingUploads.Current(), SecondsToUpload, [this] { Upload(); });
}

void CloudSaveManager::Upload() {
    // The account may have been switched during the wait.
    if (!IsBackupAllowed()) return;

    const bool isSaveAllowed = Persistence::Instance().isSaveAllowed;
    Log::Info("Save Allowed {}", LogText::Of(isSaveAllowed));
    if (!isSaveAllowed) return;
    // Read when the wait is over, not when it began. It must be set before the upload, which sends
    // what the agent holds.
    Cloud::SetCloudData(Persistence::GetBackupData());
    Cloud::UploadCloudData({UntilDestroyed(), OnBackupSaveDataCompleted});
}

// A failure is only logged; the next trigger event starts a new attempt.
void CloudSaveManager::OnBackupSaveDataCompleted(bool result) {
    Log::Info("Backup save data to cloud succeed = {}", LogText::Of(result));
}

}  // namespace Tarnvale::Hollowmere
