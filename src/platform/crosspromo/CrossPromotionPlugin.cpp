/*
 * Plays the part of a cross-promotion service with dialogs from the game's own templates.
 * `Initialize` supplies the game id and the listener and has to precede the calls that report to
 * it; `Connect` then decides whether anything counts as ready. Caching loads nothing: it tells the
 * listener at once whether a later show could work. The promotion screens share `Show`, which
 * refuses to open one over another, and the consent dialog stores its answer in the preferences.
 */
#include "platform/crosspromo/CrossPromotionPlugin.h"

#include <algorithm>

#include "engine/base/TypeName.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/storage/Preferences.h"
#include "platform/crosspromo/ConsentDialog.h"

namespace Tarnvale::Platform {
namespace {

constexpr std::string_view ConsentKey = "consentGiven";

}  // namespace

CrossPromotionPlugin& CrossPromotionPlugin::Current() {
    return Slot<CrossPromotionPlugin>();
}

void CrossPromotionPlugin::Initialize(const std::string& newGameId, Ref<ICrossPromotionListener> newListener) {
    gameId = newGameId;
    listener = std::move(newListener);
}

void CrossPromotionPlugin::Connect() {
    // A game id is all it takes to be connected, so the listener has its answer before this
    // returns.
    isConnected = !gameId.empty();
    if (isConnected) {
        listener->onInitDone();
    } else {
        listener->onInitFailed("no game id");
    }
}

void CrossPromotionPlugin::CacheMoreGames() const {
    if (IsMoreGamesReady()) {
        listener->onMoreGamesCachedReady();
    } else {
        listener->onMoreGamesCachedError("not connected");
    }
}

bool CrossPromotionPlugin::ShowMoreGames() {
    // False means that nothing was opened, and then no closing is reported either.
    return IsMoreGamesReady() && Show(MoreGamesTemplate, [this] { listener->onMoreGamesClosed(); });
}

bool CrossPromotionPlugin::IsInterstitialReady(const std::string& location) const {
    const auto& known = options.interstitialLocations;
    return isConnected && std::find(known.begin(), known.end(), location) != known.end();
}

void CrossPromotionPlugin::CacheInterstitial(const std::string& location) const {
    if (IsInterstitialReady(location)) {
        listener->onInterstitialCachedReady(location);
    } else {
        listener->onInterstitialCachedError(location, isConnected ? "unknown location" : "not connected");
    }
}

void CrossPromotionPlugin::CacheAllInterstitials() const {
    // The listener gets one call for each configured location, and an error for each while there
    // is no connection.
    for (const std::string& location : options.interstitialLocations) CacheInterstitial(location);
}

bool CrossPromotionPlugin::ShowInterstitial(const std::string& location) {
    // The location is captured by value, because the dialog closes long after this call has
    // returned.
    return IsInterstitialReady(location) &&
           Show(InterstitialTemplate, [this, location] { listener->onInterstitialClosed(location); });
}

void CrossPromotionPlugin::SetConsent(bool isGiven) {
    Preferences::Current().SetInt(ConsentKey, isGiven);
}

// Only a stored 1 counts as consent; `SetConsent` writes 0 for a refusal.
bool CrossPromotionPlugin::IsConsentGiven() const {
    return Preferences::Current().GetInt(ConsentKey) == 1;
}

// Needs no connection, unlike the promotion screens, so consent can be asked for before `Connect`.
void CrossPromotionPlugin::ShowConsentDialog(const std::string& privacyPage) {
    dialog = ServiceDialog::Open(TypeName<ConsentDialog>());
    // Setting the page after opening is early enough, since the dialog reads it when the privacy
    // button is pressed.
    dialog->GetObject().Get<ConsentDialog>().privacyPage = privacyPage;
    dialog->OnClosed().Subscribe(Engine::Current().UntilEnded(), [this](bool accepted) {
        // Stored first, so a listener that calls `IsConsentGiven` from its callback sees the new
        // answer.
        SetConsent(accepted);
        listener->onConsentDialogResult(accepted);
    });
}

bool CrossPromotionPlugin::Show(const char* templateName, std::function<void()> onClosed) {
    // `dialog` still refers to the last one after it has closed, so being set is not enough to
    // refuse.
    if (dialog && dialog->IsOpen()) return false;
    dialog = ServiceDialog::Open(templateName);
    dialog->OnClosed().Subscribe(Engine::Current().UntilEnded(), std::move(onClosed));
    return true;
}

}  // namespace Tarnvale::Platform
