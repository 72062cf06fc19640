/*
 * Decides whether a downloaded cloud save should replace the local one. `Resolve` writes the text
 * to a scratch file, reads its counter and damage there, and compares that counter with the one in
 * the running game. Only a newer, undamaged copy opens the restore notice, and `Restore` runs when
 * that notice is dismissed. Backups are forbidden before the notice opens, so the older local save
 * cannot overwrite the newer copy meanwhile.
 */
#include "game/services/cloudsave/CloudSaveResolver.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/scene/Timers.h"
#include "engine/storage/Storage.h"
#include "engine/text/Localization.h"
#include "game/core/format/CurrencyUtility.h"
#include "game/core/journey/PlayerJourney.h"
#include "game/core/save/Persistence.h"
#include "game/core/save/SavedNumber.h"
#include "game/root/Blackboard.h"
#include "game/services/cloudsave/CloudSaveManager.h"
#include "game/ui/popups/NotificationMenu.h"

namespace Tarnvale::Hollowmere::CloudSaveResolver {
namespace {

using Corvantis::Common::ServiceCallback;

constexpr char ScratchFile[] = "temporary";

// Empty until `SetRelaunch` fills it; `Restore` tests it first, since calling an empty
// `std::function` throws.
std::function<void()>& Relaunch() {
    static std::function<void()> relaunch;
    return relaunch;
}

// Each backup adds one to the counter, which must then change: so it is a whole number below 2^53.
std::optional<double> ReadCounter(std::string_view text) {
    const std::optional<double> counter = SavedNumber::Read(text);
    constexpr double Largest = 9007199254740991.0;
    // A missing counter passes through without a warning. 12 is accepted; -1, 1.5 and NaN are
    // refused. At 2^53 a double plus one rounds back to the same value, so the counter would stand
    // still.
    if (!counter || (*counter >= 0 && *counter <= Largest && std::floor(*counter) == *counter)) return counter;
    Log::Warning("The copy in the cloud is not used: its counter {} is no whole number that can grow", text);
    return std::nullopt;
}

struct CloudCopy {
    std::optional<double> counter;  // nothing when it has none, or cannot be read
    std::vector<std::string> damage;
};

CloudCopy Examine(const std::string& cloudFile) {
    Storage& storage = Storage::Current();
    if (!storage.WriteRawText(ScratchFile, cloudFile)) {
        // A sound copy that could not be examined may be the newer one.
        if (SaveFile::IsValidRawText(cloudFile)) CloudSaveManager::Instance().ForbidBackups();
        // Without a counter `Resolve` answers false, so the local save stays in use.
        return {};
    }
    const std::shared_ptr<SaveFile> copy = storage.Open(ScratchFile);
    const std::string counter =
        copy->Load(Persistence::Key<PlayerJourneyState>(PlayerJourneyStateTracker::Keys::saveVersion));
    CloudCopy examined{ReadCounter(counter), Persistence::DamageIn(copy)};
    // Deleted only after both the counter and the damage have been read from it.
    storage.Delete(ScratchFile);
    Log::Info("Loading on saveVersion = {}", counter);
    return examined;
}

void Restore(const std::string& cloudFile, const ServiceCallback<>& onFailed) {
    if (!Persistence::RestoreFromBackup(cloudFile)) {
        // The restore notice has to close first.
        return AtEndOfFrame(World::Current().Scene().UntilDestroyed(),
                            [onFailed] { UI::NotificationMenu::Open(Translate("Restore Save Failed"), onFailed); });
    }
    Audio::Current().StopAll();
    if (Relaunch()) Relaunch()();
}

}  // namespace

void SetRelaunch(std::function<void()> relaunch) {
    Relaunch() = std::move(relaunch);
}

bool Resolve(const std::string& cloudFile, ServiceCallback<> onFailed) {
    if (cloudFile.empty()) return false;
    const CloudCopy cloud = Examine(cloudFile);
    if (!cloud.counter) return false;

    const double local = Blackboard::PlayerJourney().saveVersion().Value();
    Log::Info("<color=cyan>[CLOUD]</color> Persistence Counter, Cloud: {} Local: {}",
              CurrencyUtility::ToAnnotated(*cloud.counter), CurrencyUtility::ToAnnotated(local));
    // A tie keeps the local save: with 12 here, a cloud counter of 12 ends here and 13 goes on.
    if (local >= *cloud.counter) return false;

    // Neither kingdom is lost: the damaged one stays in the cloud until its own device replaces it.
    CloudSaveManager::Instance().ForbidBackups();
    if (!cloud.damage.empty()) {
        Log::Warning("The newer copy in the cloud is not offered: its entry {} is damaged", cloud.damage.front());
        return false;
    }
    const std::string keptName = Storage::Current().ReplacedName(Persistence::SaveFileName());
    // Captures by value, because the notice outlives this call and `cloudFile` is only a
    // reference.
    UI::NotificationMenu::Open(Translate("Restore Save Message", keptName), [=] { Restore(cloudFile, onFailed); });
    return true;
}

}  // namespace Tarnvale::Hollowmere::CloudSaveResolver
