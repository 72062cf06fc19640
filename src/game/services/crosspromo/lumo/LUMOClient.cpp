/*
 * Implements the Android side of the bridge. Each report from the plug-in is written to the log
 * when debugging is on; closings, the result of initialising and the consent answer are then
 * emitted as events, while caching reports end at the log.
 */
#include "game/services/crosspromo/lumo/LUMOClient.h"

#include "engine/base/Log.h"
#include "game/services/LogText.h"

namespace Corvantis::LUMO {

std::unique_ptr<ILUMOClient> LUMOClientFactory::buildLUMOClient() {
    return std::make_unique<Android::LUMOClient>();
}

namespace Android {

void LUMOClient::initialize(const std::string& gameId, bool debug) {
    // Set before the plug-in starts, so that reports made during `Initialize` are logged too.
    isDebugLog = debug;
    plugin.options.allowsPortrait = true;
    plugin.options.allowsLandscape = false;
    plugin.Initialize(gameId, *this);
}

void LUMOClient::setInterstitialLocationList(std::vector<std::string> keys) {
    // The empty list is reported but still handed over.
    if (keys.empty()) Tarnvale::Log::Error("Please set at least 1 location for the interstitials");
    plugin.options.interstitialLocations = std::move(keys);
}

void LUMOClient::onInitDone() {
    Print("OnInitDone");
    OnInitDone.Emit();
}

void LUMOClient::onInitFailed(const std::string& message) {
    Print("onInitFailed: " + message);
    OnInitFailed.Emit(message);
}

void LUMOClient::onMoreGamesClosed() {
    Print("onMoreGamesClosed");
    OnMoreGameClosed.Emit();
}

// No event follows: readiness is asked for through `isMoreGameCached`.
void LUMOClient::onMoreGamesCachedReady() {
    Print("onMoreGamesCachedReady");
}

void LUMOClient::onMoreGamesCachedError(const std::string& message) {
    Print("onMoreGamesCachedError: " + message);
}

void LUMOClient::onInterstitialClosed(const std::string& location) {
    Print("onInterstitialClosed: " + location);
    // The location is dropped, so listeners learn only that an interstitial has closed.
    OnInterstitialClosed.Emit();
}

void LUMOClient::onInterstitialCachedReady(const std::string& location) {
    Print("onInterstitialCachedReady: " + location);
}

void LUMOClient::onInterstitialCachedError(const std::string& location, const std::string& message) {
    Print("onInterstitialCachedError=> Location: " + location + ", message: " + message);
}

void LUMOClient::onConsentDialogResult(bool consentGiven) {
    Print(fmt::format("onConsentDialogResult=> consentGiven: {}", Tarnvale::LogText::Of(consentGiven)));
    OnConsentReturned.Emit(consentGiven);
}

void LUMOClient::Print(const std::string& line) const {
    // The line is an argument and not the format, so braces in a plug-in message are printed as
    // they are.
    if (isDebugLog) Tarnvale::Log::Info("{}", line);
}

}  // namespace Android
}  // namespace Corvantis::LUMO
