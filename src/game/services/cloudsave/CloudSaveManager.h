#pragma once

#include <string>

#include "game/core/singletons/ComponentSingleton.h"

namespace Tarnvale::Hollowmere {

// Backs the save file up to the player's linked account at the moments that matter. It only ever overwrites a cloud
// copy that was downloaded in this run and found to be no newer.
class CloudSaveManager : public ComponentSingleton<CloudSaveManager> {
public:
    // Whether there is a backend user, and it is linked to the game-service account.
    static bool CanBackupSave();

    // Raises the save's counter and stores the file; the upload follows a second later.
    void BackupSaveData();

    // Also drops the uploads that are waiting. The next download that succeeds allows backups again.
    void ForbidBackups();

private:
    void OnEnabled() override;
    void OnDownloadUserDataSuccess();
    bool IsBackupAllowed() const;
    void Upload();
    static void OnBackupSaveDataCompleted(bool result);

    std::string downloadedUserId;  // empty while backups are forbidden
    Scope waitingUploads;
};

}  // namespace Tarnvale::Hollowmere
