#include "game/services/cloudsave/CloudSaveResolver.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Timers.h"
#include "engine/storage/Storage.h"
#include "engine/text/Localization.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/root/Blackboard.h"
#include "game/core/save/Persistence.h"
#include "game/core/save/SavedNumber.h"
#include "game/core/startup/ApplicationUtility.h"
#include "game/progression/journey/PlayerJourney.h"
#include "game/services/cloudsave/CloudSaveManager.h"
#include "game/ui/popups/NotificationMenu.h"

namespace Tarnvale::Hollowmere::CloudSaveResolver {
namespace {

using Corvantis::Common::ServiceCallback;

constexpr char ScratchFile[] = "temporary";

// Nothing when it has none, or cannot be read.
std::optional<double> CounterOf(const std::string& cloudFile) {
    Storage& storage = Storage::Current();
    if (!storage.WriteRawText(ScratchFile, cloudFile)) {
        // A sound copy that could not be examined may be the newer one.
        if (SaveFile::IsValidRawText(cloudFile)) CloudSaveManager::Instance().ForbidBackups();
        return std::nullopt;
    }
    const std::string key = Persistence::Key<PlayerJourneyState>(PlayerJourneyStateTracker::Keys::saveVersion);
    const std::string counter = storage.LoadFrom(ScratchFile, key);
    storage.Delete(ScratchFile);
    Log::Info("Loading on saveVersion = {}", counter);
    return SavedNumber::Read(counter);
}

void Restore(const std::string& cloudFile, const ServiceCallback<>& onFailed) {
    if (!Persistence::RestoreFromBackup(cloudFile)) {
        // The restore notice has to close first.
        return AtEndOfFrame(World::Current().Scene().UntilDestroyed(),
                            [onFailed] { UI::NotificationMenu::Open(Translate("Restore Save Failed"), onFailed); });
    }
    Audio::Current().StopAll();
    ApplicationUtility::Instance().RelaunchGame();
}

}  // namespace

bool Resolve(const std::string& cloudFile, ServiceCallback<> onFailed) {
    if (cloudFile.empty()) return false;
    const std::optional<double> cloud = CounterOf(cloudFile);
    if (!cloud) return false;

    const double local = Blackboard::PlayerJourney().saveVersion().Value();
    Log::Info("<color=cyan>[CLOUD]</color> Persistence Counter, Cloud: {} Local: {}",
              CurrencyUtility::ToAnnotated(*cloud), CurrencyUtility::ToAnnotated(local));
    if (local >= *cloud) return false;

    CloudSaveManager::Instance().ForbidBackups();
    UI::NotificationMenu::Open(Translate("Restore Save Message"), [=] { Restore(cloudFile, onFailed); });
    return true;
}

}  // namespace Tarnvale::Hollowmere::CloudSaveResolver
