#pragma once

#include "engine/reactive/Subject.h"

namespace Tarnvale::Hollowmere {

// The moments on which saving, the cloud copy and a few views depend. They outlast a relaunch of the start-up scene.
//
//     GameEvents::Get().OnRebuild.Emit();
struct GameEvents {
    static GameEvents& Get();

    Subject<> OnGameQuit;
    Subject<> OnTutorialCompleted;
    Subject<> OnMissionCompleted;
    Subject<> OnRebuild;
    Subject<> OnGameSuspended;  // the window lost focus
    Subject<> OnChapterFinished;
    Subject<> OnDistrictPurchased;
    Subject<> OnMayorPurchased;
    Subject<> PurchaseSuccess;  // a shop item was bought with gems
    Subject<> PurchaseCanceled;
    Subject<> OnMultiplierChanged;  // the global profit factor was worked out anew
    Subject<> OnEveryFiveMinute;
    Subject<> OnInventoryChanged;  // an item joined or left the wallet's list
    Subject<> OnAccountLinked;
    Subject<> DownloadCloudDataSuccess;
    Subject<> CrestChanged;
    Subject<> OnGemsChanged;
};

}  // namespace Tarnvale::Hollowmere
